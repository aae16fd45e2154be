#pragma once

#include <QHash>
#include <QString>

namespace parvalo {

/// Finds free names for many items. It remembers where counting stopped, so a thousand clashes cost a thousand looks.
class FreeNames {
public:
    /// Whether "Photo.jpg" goes on counting where "photo.jpg" stopped.
    enum class Counting { byExactName, ignoringCase };

    explicit FreeNames(Counting counting = Counting::byExactName)
        : m_counting(counting)
    {
    }

    /// The path of the name in the folder, or of "name (2).ext", "name (3).ext" and so on when that is taken.
    QString next(const QString& folder, const QString& name);

private:
    Counting m_counting;
    QHash<QString, int> m_lastNumbers;
};

namespace Engine {

/// The same for a single item. Nothing is reserved.
QString free(const QString& folder, const QString& name);

} // namespace Engine
} // namespace parvalo
