/*
 * Looks up the passwd entry of the user the program runs as and derives a full name from its GECOS
 * field.
 */
#include "account_name.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace tabulo {

std::optional<AccountEntry> currentAccount()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no limit, so 16384 bytes is the start; the loop doubles the
    // buffer while the call reports ERANGE.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry {};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found)
        return std::nullopt;
    return AccountEntry { QByteArray(found->pw_name ? found->pw_name : ""),
        QByteArray(found->pw_gecos ? found->pw_gecos : "") };
}

QString accountFullName(const std::optional<AccountEntry>& entry)
{
    if (!entry)
        return QString();
    const QString login = QString::fromLocal8Bit(entry->login);
    const qsizetype comma = entry->gecos.indexOf(',');
    // "Ann Smith,Room 4,555" gives "Ann Smith"; with login "bob", "& Jones" becomes "Bob Jones".
    QString name = QString::fromLocal8Bit(comma < 0 ? entry->gecos : entry->gecos.first(comma)).trimmed();
    if (name.contains(u'&') && !login.isEmpty())
        name.replace(u'&', login.left(1).toUpper() + login.mid(1));
    return name.isEmpty() ? login : name;
}

} // namespace tabulo
