#pragma once

#include "ui/kit/Background.h"

#include <functional>
#include <tuple>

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

    /// Shows through `present` what `compute` makes of copies of the texts of `inputs` (boxes with a `text()`), now
    /// and at every refresh(), which the boxes call when they are edited.
    template <class Owner, class Result, class Compute, class... Inputs>
    void follow(Owner* owner, void (Owner::*present)(Result), Compute compute, const Inputs*... inputs)
    {
        m_refresh = [this, owner, present, compute, inputs...] {
            update((inputs->text().size() + ...),
                   [compute, texts = std::tuple{inputs->text()...}] { return std::apply(compute, texts); },
                   [owner, present](auto&& result) { (owner->*present)(std::forward<decltype(result)>(result)); });
        };
        refresh();
    }

    void refresh() { m_refresh(); }

private:
    static constexpr qsizetype mostAtOnce = 4000;
    static constexpr std::chrono::milliseconds pause{60};

    Background m_background;
    std::function<void()> m_refresh = [] {};
};

} // namespace parvalo
