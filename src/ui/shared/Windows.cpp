/*
 * Creates the single Windows and Setup objects on first use; setShowing() emits changed() only
 * when the value differs.
 */
#include "ui/shared/Windows.h"

namespace parvalo {

Windows& Windows::shared()
{
    static Windows windows;
    return windows;
}

Setup& Setup::shared()
{
    static Setup setup;
    return setup;
}

void Setup::setShowing(bool showing)
{
    if (std::exchange(m_showing, showing) != showing)
        Q_EMIT changed();
}

} // namespace parvalo
