#pragma once

// The user's name as the system's account gives it (the passwd entry): who a new table is made by.

#include <QByteArray>
#include <QString>
#include <optional>

namespace tabulo {

struct AccountEntry {
    QByteArray login; // pw_name
    QByteArray gecos; // pw_gecos: the full name, then office and telephones, separated by commas
};

// The entry of the user the program runs as (getpwuid_r), nothing when the system has none.
std::optional<AccountEntry> currentAccount();

// The person's full name: the GECOS field's first comma-separated part, with "&" standing for the login
// name capitalised (as finger reads it); the login name when that part is empty. Both are decoded as
// the system's locale writes them. Empty without an entry.
QString accountFullName(const std::optional<AccountEntry>& entry);

} // namespace tabulo
