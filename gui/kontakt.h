#pragma once
// The maker's contact details, shown by the guide window's button and the
// about box of both programs. The year text also names the program.

#include <QString>

#include <array>

inline const QString kRokProgramu = QStringLiteral("2025");

struct TWpisKontaktu {
    QString Nazwa;   // who
    QString Adres;   // the web address the guide's button shows and opens
    QString Poczta;  // e-mail
};

inline const std::array<TWpisKontaktu, 2>& KontaktProducenta()
{
    static const std::array<TWpisKontaktu, 2> k{{
        {QStringLiteral("Tabulon - plan zajęć uczelni"), QStringLiteral("https://tabulon.example.org"),
         QStringLiteral("kontakt@tabulon.example.org")},
        {QStringLiteral("Tabulon - pomoc techniczna"), QStringLiteral("https://tabulon.example.org/pomoc"),
         QStringLiteral("pomoc@tabulon.example.org")},
    }};
    return k;
}

// The entry at `i`, the first one for an index outside the record.
inline const TWpisKontaktu& WpisKontaktu(int i)
{
    const auto& k = KontaktProducenta();
    return i >= 0 && i < static_cast<int>(k.size()) ? k[static_cast<std::size_t>(i)] : k[0];
}
