#pragma once
// TweenCore: the timeline shared by every tween and sequence. It owns the playhead (delay, then
// loop after loop), the lifecycle (not started, playing, complete, ended) and the callbacks.
// Subclasses say what a loop looks like at a given time. Game code reaches it through the
// Tween and Sequence handles; TweenManager advances the cores that play on their own.
//
// Rules every core follows:
//  - Callbacks run only while the playhead moves forward. A sequence that rewinds (Restart) or
//    plays backwards (Yoyo) sets its children silently.
//  - onStart runs once, when the delay has passed; onUpdate after every change of value;
//    onComplete when the last loop ends; onKill once when the core leaves play, whether it
//    completed or was killed. A core whose target or bound object is destroyed ends without
//    any callback.
//  - Everything a callback does to tweens is safe, killing included: the core checks after each
//    callback whether it still plays.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::tween {

/// How a tween repeats.
enum class LoopType {
    Restart, ///< every loop plays from the start again
    Yoyo,    ///< every other loop plays backwards
};

/// What a tween or sequence is told before it plays; the handles fill it in.
struct TweenSettings {
    double delay = 0;                      ///< seconds before the first loop
    int loops = 1;                         ///< number of loops; -1 repeats until killed
    LoopType loopType = LoopType::Restart; ///< how loops follow each other
    Ease ease = Ease::OutQuad;             ///< shakes start Linear; sequences ignore it
    bool relative = false;                 ///< the end value is an offset from the start value
    bool from = false;                     ///< starts at the end value and goes back to the current one
    bool ignoreTimeScale = false;          ///< advances by unscaled time
    bool paused = false;                   ///< held where it is (top-level cores only)
    std::string id;                        ///< for Kill(id); empty matches nothing
    Ref<Object> target;                    ///< for KillAll(target); its destruction ends the core
    bool hasTarget = false;                ///< a target was given (an empty `target` then means destroyed)
    std::function<void()> onStart;         ///< the delay has passed
    std::function<void()> onUpdate;        ///< a value was set
    std::function<void()> onComplete;      ///< the last loop ended
    std::function<void()> onKill;          ///< the core left play
};

/// The timeline of a tween or a sequence.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    /// Times this close count as equal: frame times are floats added up in doubles (60 frames
    /// of 1/60 s miss 1 s by ~1e-7), and a tween must still end on the frame that reaches it.
    static constexpr double TIME_EPSILON = 1e-5;

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    /// Settings; change timing ones (delay, loops) only before the core starts.
    TweenSettings settings;

    /// Seconds of one loop.
    virtual double LoopDuration() const = 0;
    /// Delay plus every loop; infinity when it loops forever.
    double Span() const;

    /// Advances a top-level core by `dt` seconds; reaching within a few microseconds of the end
    /// counts as the end, so that frame times that do not add up exactly still finish on time.
    void Advance(double dt);
    /// Moves the playhead to `position` seconds (delay included), forwards or backwards.
    /// Silent moves run no callbacks.
    void Seek(double position, bool silent);
    /// Ends the core; with `complete` it first plays to its end (a forever loop ends with its
    /// current loop) so the values land and onComplete runs. Then onKill.
    void Kill(bool complete);
    /// Ends the core and its children without any callback.
    void KillSilently() { Terminate(false); }
    /// Drops callbacks, accessors and children so that nothing they hold stays alive.
    virtual void Release();
    /// Visits the children of a sequence.
    virtual void ForEachChild(const std::function<void(const std::shared_ptr<TweenCore>&)>& visit) const;

    /// Ties the core to an object whose destruction ends it silently (a tweened transform's owner).
    void Bind(Object* object);
    /// True while its target and bound object (when it has them) live.
    bool TargetsAlive() const;
    /// True when `object` is its target.
    bool HasTarget(const Object* object) const;

    /// The delay has passed and start values were read.
    bool started() const { return started_; }
    /// The last loop has ended (a nested core may play again when its sequence loops).
    bool complete() const { return complete_; }
    /// Left play: completed at top level, or killed.
    bool ended() const { return ended_; }
    /// Belongs to a sequence, which advances it.
    bool nested() const { return !parent_.expired(); }
    /// The sequence it belongs to, or null.
    std::shared_ptr<TweenCore> parent() const { return parent_.lock(); }
    /// Makes it a child of `sequence`.
    void SetParent(const std::shared_ptr<TweenCore>& sequence) { parent_ = sequence; }
    /// Playhead in seconds, delay included.
    double position() const { return position_; }

protected:
    TweenCore() = default;
    /// Reads start values; runs once, when the delay has passed.
    virtual void Begin() {}
    /// Shows loop `loop` at `to` seconds into it; the pass was at `from` (sequences run their
    /// callbacks in between). `passStart` is set on the first call of a loop.
    virtual void Render(int loop, double from, double to, bool passStart, bool silent) = 0;
    /// A Restart loop begins again (sequences put their children back to the start).
    virtual void Rewind() {}
    /// The core ends: sequences end their children.
    virtual void OnTerminate(bool fireCallbacks) { (void)fireCallbacks; }

    /// True when loop `loop` plays backwards.
    bool Backward(int loop) const;
    /// Time into the loop as shown: mirrored on backward loops.
    double Shown(int loop, double local) const;
    /// Runs a callback unless the target is gone (then the core ends silently).
    void Notify(const std::function<void()>& callback);
    /// Runs a callback (through a copy, so that it may replace or drop itself).
    static void Fire(const std::function<void()>& callback);

private:
    void SeekForward(double position, bool silent);
    void SeekBackward(double position);
    double Snap(double position) const;
    bool Alive();
    void Show(int loop, double from, double to, bool passStart, bool silent);
    void Locate(double loopTime, int& loop, double& local) const;
    void Finish(bool silent);
    void Terminate(bool fireCallbacks);

    std::weak_ptr<TweenCore> parent_;
    Ref<Object> bound_;
    bool hasBound_ = false;
    double position_ = 0;
    int loop_ = 0;
    double local_ = 0;
    bool passStart_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool ended_ = false;
};

} // namespace engine::tween
