#pragma once
// Writes of the data check into the engine's working model. Each counter the
// check recounts is overwritten through the working model's own setter; where
// the working model offers none, the write reports false and the caller has
// the working model rebuilt from the data model instead.

template <class P>
bool UstawOkienkaNauczyciela(P& plan, int t, int v)
{
    if constexpr (requires { plan.UstawOkienkaNauczyciela(t, v); }) {
        plan.UstawOkienkaNauczyciela(t, v);
        return true;
    } else {
        return false;
    }
}

template <class P>
bool UstawGodzinyNauczyciela(P& plan, int t, int v)
{
    if constexpr (requires { plan.UstawGodzinyNauczyciela(t, v); }) {
        plan.UstawGodzinyNauczyciela(t, v);
        return true;
    } else {
        return false;
    }
}

template <class P>
bool UstawUlozoneNauczyciela(P& plan, int t, int v)
{
    if constexpr (requires { plan.UstawUlozoneNauczyciela(t, v); }) {
        plan.UstawUlozoneNauczyciela(t, v);
        return true;
    } else {
        return false;
    }
}

template <class P>
bool UstawGodzinyGrupy(P& plan, int g, int v)
{
    if constexpr (requires { plan.UstawGodzinyGrupy(g, v); }) {
        plan.UstawGodzinyGrupy(g, v);
        return true;
    } else {
        return false;
    }
}

template <class P>
bool UstawUlozoneGrupy(P& plan, int g, int v)
{
    if constexpr (requires { plan.UstawUlozoneGrupy(g, v); }) {
        plan.UstawUlozoneGrupy(g, v);
        return true;
    } else {
        return false;
    }
}

template <class P>
bool UstawUlozone(P& plan, int g, int s, int v)
{
    if constexpr (requires { plan.UstawUlozone(g, s, v); }) {
        plan.UstawUlozone(g, s, v);
        return true;
    } else {
        return false;
    }
}

template <class P>
bool UstawDzienUzyty(P& plan, int g, int s, int d, bool v)
{
    if constexpr (requires { plan.UstawDzienUzyty(g, s, d, v); }) {
        plan.UstawDzienUzyty(g, s, d, v);
        return true;
    } else {
        return false;
    }
}
