/*
 * Wraps a std::vector and adds one int cursor that both the walk and the search advance. Calling
 * IniIterator or StartSzukania therefore restarts the other as well. Copy, move and == deal with
 * elements only. UsunPozycje is the only editing call that adjusts the cursor, by clamping it to
 * the new size. Direct access through Elementy or operator[] leaves the cursor alone. TTablica
 * keeps one TWektor per row, and each row has its own cursor for searching.
 */
#pragma once
// TWektor: the growable vector used for every list of the data model, with one
// cursor shared by walks (IniIterator/Iterator) and searches
// (StartSzukania/SzukajDalej). TTablica: a table built from rows of TWektor.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

template <class T>
class TWektor {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    TWektor() = default;
    TWektor(std::size_t n, const T& v) : el_(n, v) {}
    TWektor(std::initializer_list<T> l) : el_(l) {}

    // Copies take the elements only; the target keeps its own cursor.
    TWektor(const TWektor& o) : el_(o.el_) {}
    TWektor(TWektor&& o) noexcept : el_(std::move(o.el_)) {}
    TWektor& operator=(const TWektor& o)
    {
        if (this != &o)
            el_ = o.el_;
        return *this;
    }
    TWektor& operator=(TWektor&& o) noexcept
    {
        if (this != &o)
            el_ = std::move(o.el_);
        return *this;
    }

    void Dodaj(const T& v) { el_.push_back(v); }

    // Uses a linear scan. A duplicate leaves the vector unchanged and returns false.
    bool DodajUnikalny(const T& v)
    {
        if (Zawiera(v))
            return false;
        el_.push_back(v);
        return true;
    }

    // Inserts before element i; an index not below the size (or negative) appends.
    void Wstaw(long long i, const T& v)
    {
        if (i >= 0 && static_cast<std::size_t>(i) < el_.size())
            el_.insert(el_.begin() + static_cast<std::ptrdiff_t>(i), v);
        else
            el_.push_back(v);
    }

    // An out-of-range index removes nothing. Removing an element before the cursor does not move
    // the cursor back: with [a,b,c] and cursor 1, removing index 0 gives [b,c], and the next
    // Iterator returns c, so b is skipped.
    void UsunPozycje(long long i)
    {
        if (i >= 0 && static_cast<std::size_t>(i) < el_.size())
            el_.erase(el_.begin() + static_cast<std::ptrdiff_t>(i));
        if (kursor_ > static_cast<long long>(el_.size()))
            kursor_ = static_cast<int>(el_.size());
    }

    // Removes the last occurrence of v: 0 when removed, -1 when absent.
    int UsunWartosc(const T& v)
    {
        // Scans backwards so the last match is removed: [5,7,5] with v = 5 becomes [5,7].
        for (std::size_t i = el_.size(); i-- > 0;) {
            if (el_[i] == v) {
                el_.erase(el_.begin() + static_cast<std::ptrdiff_t>(i));
                return 0;
            }
        }
        return -1;
    }

    // If either index is out of range, nothing changes.
    void Zamien(long long i, long long j)
    {
        const auto n = static_cast<long long>(el_.size());
        if (i >= 0 && j >= 0 && i < n && j < n)
            std::swap(el_[static_cast<std::size_t>(i)], el_[static_cast<std::size_t>(j)]);
    }

    int Ile(const T& v) const { return static_cast<int>(std::count(el_.begin(), el_.end(), v)); }
    bool Zawiera(const T& v) const { return std::find(el_.begin(), el_.end(), v) != el_.end(); }
    int Indeks(const T& v) const
    {
        auto it = std::find(el_.begin(), el_.end(), v);
        return it == el_.end() ? -1 : static_cast<int>(it - el_.begin());
    }

    // Growing appends T{} and shrinking drops the tail. The cursor is not touched.
    void UstawRozmiar(std::size_t n) { el_.resize(n, T{}); }
    // Replaces both the size and the content. The overload below keeps the size and overwrites
    // every element.
    void Wypelnij(std::size_t n, const T& v) { el_.assign(n, v); }
    void Wypelnij(const T& v) { std::fill(el_.begin(), el_.end(), v); }

    void IniIterator() { kursor_ = 0; }
    // Copies the element at the cursor, then advances it. Returns false once the cursor reaches
    // the size, or when it is negative. The usual walk is IniIterator followed by while
    // (Iterator(x)).
    bool Iterator(T& out)
    {
        if (kursor_ >= 0 && static_cast<std::size_t>(kursor_) < el_.size()) {
            out = el_[static_cast<std::size_t>(kursor_++)];
            return true;
        }
        return false;
    }
    // After this, both Iterator and SzukajDalej return false until the cursor is reset.
    void KoniecIteratora() { kursor_ = static_cast<int>(el_.size()); }

    // Resets the shared cursor, so any walk in progress starts over.
    void StartSzukania(const T& v)
    {
        szukana_ = v;
        kursor_ = 0;
    }
    // Resumes at the cursor, and on a hit moves the cursor just past the match. Searching [3,1,3]
    // for 3 gives 0, then 2, then false. A miss leaves the cursor where it was.
    bool SzukajDalej(int& out)
    {
        if (kursor_ < 0 || static_cast<std::size_t>(kursor_) >= el_.size())
            return false;
        for (std::size_t i = static_cast<std::size_t>(kursor_); i < el_.size(); ++i) {
            if (el_[i] == szukana_) {
                out = static_cast<int>(i);
                kursor_ = static_cast<int>(i) + 1;
                return true;
            }
        }
        return false;
    }

    int Kursor() const { return kursor_; }

    std::size_t size() const { return el_.size(); }
    int Rozmiar() const { return static_cast<int>(el_.size()); }
    bool empty() const { return el_.empty(); }
    void clear() { el_.clear(); }
    void reserve(std::size_t n) { el_.reserve(n); }
    T& operator[](std::size_t i) { return el_[i]; }
    const T& operator[](std::size_t i) const { return el_[i]; }
    T* data() { return el_.data(); }
    const T* data() const { return el_.data(); }
    iterator begin() { return el_.begin(); }
    iterator end() { return el_.end(); }
    const_iterator begin() const { return el_.begin(); }
    const_iterator end() const { return el_.end(); }
    // Changes made through this reference skip the cursor clamping done by UsunPozycje.
    std::vector<T>& Elementy() { return el_; }
    const std::vector<T>& Elementy() const { return el_; }

    bool operator==(const TWektor& o) const { return el_ == o.el_; }

private:
    int kursor_ = 0;
    // Copy of the searched value, kept between SzukajDalej calls.
    T szukana_{};
    std::vector<T> el_;
};

using TInt16Wektor = TWektor<short>;
using TIntWektor = TWektor<int>;
using TUCharWektor = TWektor<unsigned char>;

template <class T>
class TTablica {
public:
    // Negative counts become 0. Values that fit inside the new size are kept, and new cells get
    // T{}.
    void UstawRozmiar(int kolumny, int wiersze)
    {
        wiersze_.resize(static_cast<std::size_t>(std::max(wiersze, 0)));
        for (auto& w : wiersze_)
            w.UstawRozmiar(static_cast<std::size_t>(std::max(kolumny, 0)));
    }
    // Unchecked: the caller keeps x and y inside the table.
    T Daj(int x, int y) const { return wiersze_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
    void Ustaw(int x, int y, T v) { wiersze_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = v; }

    int StartSzukania(T v)
    {
        pozycja_ = 0;
        wierszSzukania_ = 0;
        szukana_ = v;
        for (auto& w : wiersze_)
            w.StartSzukania(v);
        return static_cast<int>(wiersze_.size());
    }
    // Searches row by row. A row that has run out is not revisited until StartSzukania. In
    // [[1,0],[0,1]], searching for 1 gives (0,0), then (1,1), then false. A false result leaves y
    // at the last row examined.
    bool SzukajDalej(int& x, int& y)
    {
        while (wierszSzukania_ >= 0 && static_cast<std::size_t>(wierszSzukania_) < wiersze_.size()) {
            y = wierszSzukania_;
            int kol = 0;
            if (wiersze_[static_cast<std::size_t>(wierszSzukania_)].SzukajDalej(kol)) {
                x = kol;
                return true;
            }
            ++wierszSzukania_;
        }
        return false;
    }

    int Wiersze() const { return static_cast<int>(wiersze_.size()); }
    TWektor<T>& Wiersz(int y) { return wiersze_[static_cast<std::size_t>(y)]; }
    const TWektor<T>& Wiersz(int y) const { return wiersze_[static_cast<std::size_t>(y)]; }

private:
    int pozycja_ = 0;
    int wierszSzukania_ = 0;
    T szukana_{};
    std::vector<TWektor<T>> wiersze_;
};

using TUCharTablica = TTablica<unsigned char>;
