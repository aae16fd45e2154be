#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace parvalo {

/// An absolute URL by RFC 3986, in which letters of any script may stand unescaped, as views of its parts exactly as
/// they were written. QUrl would lower-case the host and rewrite escapes.
struct Url {
    struct QueryItem {
        QStringView whole;
        QStringView name;
        QStringView value;
    };

    /// Nothing without a scheme, or when a part holds a character that it may not.
    static std::optional<Url> parse(QStringView text);
    /// A part with its escapes resolved; as written when they aren't UTF-8.
    static QString decoded(QStringView part);

    /// None for a missing or empty query.
    QList<QueryItem> queryItems() const;

    QStringView scheme;
    std::optional<QStringView> user;
    std::optional<QStringView> password;
    std::optional<QStringView> host;
    std::optional<QStringView> port;
    QStringView path;
    std::optional<QStringView> query;
    std::optional<QStringView> fragment;
};

} // namespace parvalo
