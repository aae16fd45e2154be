#pragma once

#include "ui/kit/Background.h"

namespace parvalo {

/// Keeps a result in step with what is typed: at once for a small input, and off the interface thread for a large one.
class Live {
public:
    /// `size` counts the input's characters. The work captures copies, never `this`.
    template <class Work, class Show>
    void update(qsizetype size, Work work, Show show)
    {
        if (size > mostAtOnce)
            return m_background.after(pause).start(std::move(work), std::move(show));
        m_background.cancel();
        show(work());
    }

private:
    static constexpr qsizetype mostAtOnce = 4000;
    static constexpr std::chrono::milliseconds pause{60};

    Background m_background;
};

} // namespace parvalo
