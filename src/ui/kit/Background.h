#pragma once

#include "platform/base/Problem.h"

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

namespace parvalo {

/// One slot for work off the interface thread. Keep it as a member: starting again, or its destruction, cancels the
/// work under way (checkCancellation() throws there) and drops all that it would still have delivered.
///
///     m_preview.after(500ms).start([recipe, file] { return Sample::render(recipe, file); },
///                                  [this](Sample sample) { show(sample); },
///                                  [this](const Problem& problem) { fail(problem.errorDescription); });
///
/// The work may outlive the owner, so it captures copies, never `this`. The callbacks run on the interface thread.
class Background {
public:
    /// Work that takes one of these can report as it goes, from any thread: `post([this, done] { showProgress(done);
    /// })`. What is posted runs on the interface thread, and only while the result is still wanted.
    using Post = std::function<void(std::function<void()>)>;
    using Failed = std::function<void(const Problem&)>;
    using Stopped = std::function<void()>;

    Background() = default;
    ~Background() { cancel(); }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    /// Makes the next start() wait first, so that of a burst only the last one runs.
    Background& after(std::chrono::milliseconds delay);

    /// Exactly one of the callbacks follows, unless the task is cancelled. `stopped` follows stop().
    template <class Work, class Done>
    void start(Work work, Done done, Failed failed = {}, Stopped stopped = {})
    {
        const auto produce = [work = std::move(work)](const Post& post) {
            if constexpr (std::is_invocable_v<Work, const Post&>)
                return work(post);
            else
                return work();
        };
        using Result = decltype(produce(Post()));
        const auto body = [produce, done = std::move(done)](const Post& post) -> std::function<void()> {
            if constexpr (std::is_void_v<Result>) {
                produce(post);
                return done;
            } else {
                return [done, result = std::make_shared<Result>(produce(post))] { done(std::move(*result)); };
            }
        };
        launch(body, std::move(failed), std::move(stopped));
    }

    /// From start() until just before its callback.
    bool isRunning() const;
    /// Asks the work to stop, and still reports how it ended: what a "Cancel" button does.
    void stop();
    /// Asks the work to stop, and forgets it.
    void cancel();
    /// Cancels every task and waits for their threads, so that they clean up. It is called when the application ends.
    static void finishAll();
    /// Whether no task, in the whole application, is waiting to start, working or has yet to report: for a test that
    /// counts what a change alone makes the interface do.
    static bool allIdle();

private:
    struct Run;
    /// Does the work, and returns what to do with its result.
    using Body = std::function<std::function<void()>(const Post&)>;

    void launch(Body body, Failed failed, Stopped stopped);

    std::shared_ptr<Run> m_run;
    std::chrono::milliseconds m_delay{0};
};

} // namespace parvalo
