#pragma once
// The entries of a folder as the bytes of their names: the library's own
// listing decodes names that are not UTF-8 into other names.

#include <QByteArray>
#include <QString>

#include <set>

#include <dirent.h>
#include <unistd.h>

inline std::set<QByteArray> WpisyKatalogu(const QByteArray& folder)
{
    std::set<QByteArray> w;
    DIR* d = ::opendir(folder.constData());
    if (!d)
        return w;
    while (dirent* e = ::readdir(d)) {
        const QByteArray n(e->d_name);
        if (n != "." && n != "..")
            w.insert(n);
    }
    ::closedir(d);
    return w;
}

// Removes every plain entry of a folder, so that a temporary folder holding
// names the library cannot spell can go.
inline void OproznijKatalog(const QByteArray& folder)
{
    for (const QByteArray& n : WpisyKatalogu(folder))
        ::unlink((folder + '/' + n).constData());
}
