/*
 * Drives the game frame by frame: pollEvents turns window events into design-space input, and tick
 * steps the clock, hands that input to the running scene, runs timers and actions, and draws.
 * Input, scene changes and captures wait in queues that tick empties at fixed points, so listeners
 * and scene call-backs can ask for more while a frame is under way. The top of the scene stack is
 * the running scene, and a transition takes that place while it plays. Event stamps are placed
 * relative to the previous poll, which relies on one tick following each poll.
 */
#include "engine/director/Director.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/director/Application.h"
#include "engine/director/Transition.h"
#include "engine/platform/Backend.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextureCache.h"
#include "engine/storage/Saves.h"

namespace engine {

namespace {

// Draws nothing: notes whether a frame of a scene would draw a picture still on its way.
class PendingPictureProbe : public Renderer {
public:
    // Visits the scene as a real draw would, so what counts is what a frame would show, not what
    // the scene has loaded. For a transition the incoming scene is probed in its place.
    static bool drawnBy(Scene* scene) {
        if (auto* transition = dynamic_cast<Transition*>(scene)) scene = transition->incoming();
        if (!scene) return false;
        PendingPictureProbe probe;
        scene->visit(probe, Affine(), 1.0f);
        return probe.found_;
    }

    void drawQuad(const Texture* texture, const Rect&, const Vec2[4], Color, BlendMode) override { note(texture); }
    void drawTriangleStrip(const Texture* texture, const Vertex*, std::size_t, BlendMode) override { note(texture); }
    void drawRect(const Rect&, Color) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}

private:
    void note(const Texture* texture) { found_ = found_ || (texture && texture->pending()); }
    bool found_ = false;
};

}  // namespace

Director& Director::instance() {
    // Never destroyed: nodes released during exit still reach the scheduler and managers.
    static Director* director = new Director;
    return *director;
}

void Director::setBackend(Backend* backend) {
    backend_ = backend;
    lastPoll_.reset();  // another backend, another event clock
    Audio::instance().setDevice(backend ? &backend->audio() : nullptr);
}

// The smaller of the two scales keeps the whole design visible, and the spare space is split
// evenly. A 1920 x 1200 window gives scale min(1.5, 1.667) = 1.5, so a 1920 x 1080 rectangle at
// (0, 60). A window without a size yet gets the design rectangle, which keeps windowToDesign from
// dividing by zero.
Rect Director::viewport() const {
    const Size design = designSize();
    if (windowSize_.width <= 0 || windowSize_.height <= 0) return Rect({0, 0}, design);
    const float scale = std::min(windowSize_.width / design.width, windowSize_.height / design.height);
    const float w = design.width * scale, h = design.height * scale;
    return {(windowSize_.width - w) * 0.5f, (windowSize_.height - h) * 0.5f, w, h};
}

// Undoes the letter-box and flips y. In a 1920 x 1200 window, pixel (960, 60) becomes (640, 720),
// the middle of the top edge. A pixel in a band lands outside the design, which is how TouchBegan
// recognises it.
Vec2 Director::windowToDesign(double x, double y) const {
    const Rect view = viewport();
    const double scale = view.size.width / designSize().width;
    return {float((x - view.origin.x) / scale), float(designSize().height - (y - view.origin.y) / scale)};
}

// --- input -----------------------------------------------------------------------------------

void Director::pollEvents() {
    if (!backend_) return;
    std::vector<WindowEvent> events;
    backend_->pollEvents(events);
    const double polled = backend_->eventClock();
    for (auto& event : events) {
        // The previous poll stands at this clock's time now (the frame it began has been
        // ticked), so a stamp is placed by its distance from that poll.
        if (event.time) event.time = lastPoll_ ? totalTime_ + (*event.time - *lastPoll_) : totalTime_;
        handleWindowEvent(event);
    }
    lastPoll_ = polled;
}

void Director::handleWindowEvent(const WindowEvent& window) {
    using Type = WindowEvent::Type;
    InputEvent event;
    event.touchId = window.touchId;
    event.key = window.key;
    event.time = window.time;
    switch (window.type) {
        case Type::Resized: setWindowSize(window.size); return;
        case Type::TouchBegan: {
            const Vec2 at = windowToDesign(window.x, window.y);
            const Size design = designSize();
            // The letter-box bands are not part of the screen.
            if (at.x < 0 || at.x > design.width || at.y < 0 || at.y > design.height) return;
            // A touch is recorded here when it begins on the screen. One that began in a band has
            // no entry, so its later moves and its end are dropped too, even if the finger slides
            // onto the screen.
            fingersDown_[window.touchId] = at;
            event.type = InputEvent::Type::TouchBegan;
            event.location = at;
            break;
        }
        case Type::TouchMoved:
        case Type::TouchEnded:
        case Type::TouchCancelled: {
            auto finger = fingersDown_.find(window.touchId);
            if (finger == fingersDown_.end()) return;
            // A cancelled touch keeps its last known place; the position in the window event is
            // not read for it.
            if (window.type != Type::TouchCancelled) finger->second = windowToDesign(window.x, window.y);
            event.location = finger->second;
            event.type = window.type == Type::TouchMoved   ? InputEvent::Type::TouchMoved
                         : window.type == Type::TouchEnded ? InputEvent::Type::TouchEnded
                                                           : InputEvent::Type::TouchCancelled;
            // Erased after the location has been copied out, since the iterator is dead from here
            // on.
            if (window.type != Type::TouchMoved) fingersDown_.erase(finger);
            break;
        }
        case Type::KeyPressed: event.type = InputEvent::Type::KeyPressed; break;
        case Type::KeyReleased: event.type = InputEvent::Type::KeyReleased; break;
        case Type::Quit: event.type = InputEvent::Type::Quit; break;
        case Type::EnterBackground: event.type = InputEvent::Type::EnterBackground; break;
        case Type::EnterForeground: event.type = InputEvent::Type::EnterForeground; break;
    }
    handleInput(event);
}

// Quit and the background and foreground events act at once, even while the loop is stopped.
// Touches and keys are the ones that wait for a frame.
void Director::handleInput(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::Quit: end(); return;
        case InputEvent::Type::EnterBackground:
            if (application_) application_->applicationDidEnterBackground();
            return;
        case InputEvent::Type::EnterForeground:
            if (application_) application_->applicationWillEnterForeground();
            return;
        default:
            // Nothing reacts while the frame loop is stopped; stale taps must not fire later.
            if (!animating_) return;
            queued_.push_back(event);
            // Sets the time in every queued event, which dispatchQueuedInput relies on when it
            // dereferences it. A stamp from before the clock's present time is raised to it.
            queued_.back().time = std::max(event.time.value_or(totalTime_), totalTime_);
    }
}

void Director::dispatchQueuedInput(double frameStart) {
    std::vector<InputEvent> events;
    // Taken out by swap, so input that a listener or observer hands in during this loop joins the
    // next frame instead of changing the list being walked.
    events.swap(queued_);
    // Nothing handed in before this frame happened after its end.
    for (auto& event : events) {
        // For a frame from 10.000 to 10.016, a stamp of 10.030 becomes 10.016. The observer runs
        // before the check for a running scene, so it also sees input that is then dropped.
        event.time = std::min(*event.time, totalTime_);
        if (inputObserver_) inputObserver_(event, frameStart);
    }
    // Holds the scene through the whole loop, in case a listener causes the stack to let go of it.
    RefPtr<Scene> root(runningScene());
    // No scene, a transition under way or the next screen waiting for its pictures: the input
    // is dropped.
    if (!root || dynamic_cast<Transition*>(root.get()) || waitingForPictures_) {
        // Forgetting the touches means a finger held down across a change of screen sends no moves
        // or end to the new scene: its later events find no entry below.
        touches_.clear();
        return;
    }
    // Clears inputTime_ however the loop is left, so that inputTime() goes back to the clock's
    // time.
    struct Dispatching {
        std::optional<double>& time;
        ~Dispatching() { time.reset(); }
    } dispatching{inputTime_};
    using Phase = EventDispatcher::TouchPhase;
    for (const auto& event : events) {
        inputTime_ = event.time;
        switch (event.type) {
            case InputEvent::Type::TouchBegan: {
                auto touch = makeRef<Touch>(event.touchId, event.location, *event.time);
                touches_[event.touchId] = touch;
                dispatcher_.dispatchTouches(root.get(), Phase::Began, {touch.get()});
                break;
            }
            case InputEvent::Type::TouchMoved:
            case InputEvent::Type::TouchEnded:
            case InputEvent::Type::TouchCancelled: {
                auto it = touches_.find(event.touchId);
                if (it == touches_.end()) break;  // began before a scene could see it
                // A counted copy, because the map's reference goes before an end or cancel is
                // dispatched and the listeners still need the touch.
                RefPtr<Touch> touch = it->second;
                touch->moveTo(event.location, *event.time);
                Phase phase = event.type == InputEvent::Type::TouchMoved   ? Phase::Moved
                              : event.type == InputEvent::Type::TouchEnded ? Phase::Ended
                                                                           : Phase::Cancelled;
                if (phase != Phase::Moved) touches_.erase(event.touchId);
                dispatcher_.dispatchTouches(root.get(), phase, {touch.get()});
                break;
            }
            case InputEvent::Type::KeyPressed:
            case InputEvent::Type::KeyReleased:
                dispatcher_.dispatchKey(root.get(), event.key, event.type == InputEvent::Type::KeyPressed);
                break;
            default: break;
        }
    }
}

// --- frame -----------------------------------------------------------------------------------

void Director::tick(float dt) {
    if (!animating_ || ended_) return;
    // Opened before any work and closed when tick returns, so saves made by scene changes, timers
    // and capture call-backs all fall into the same batch.
    Saves::Batch saves;
    ++frames_;
    const double frameStart = totalTime_;
    scheduler_.beginFrame(frames_);
    // Asked for between frames: the scenes change at this frame's start.
    applySceneChanges();
    totalTime_ += dt;
    showSaveNotice();
    dispatchQueuedInput(frameStart);
    if (!paused_) {
        scheduler_.update(dt);
        actions_.update(dt);
    } else {
        pausedTime_ += dt;
    }
    if (auto* transition = dynamic_cast<Transition*>(runningScene())) {
        if (transition->advance(dt)) {
            // Replacing the top of the stack drops its reference to the transition, which must
            // still live for onExit and cleanup. The incoming scene is not entered here; it is
            // just told that the transition has finished.
            RefPtr<Scene> hold(transition);
            RefPtr<Scene> incoming = transition->finish();
            stack_.back() = incoming;
            transition->onExit();
            transition->cleanup();
            if (incoming) incoming->onEnterTransitionDidFinish();
        }
    }
    // Runs before the second applySceneChanges, so a screen waiting for its last picture can come
    // in during the frame in which that picture arrives.
    TextureCache::instance().processAsyncLoads();
    applySceneChanges();
    dispatcher_.clearRemoved();
    if (notice_ && totalTime_ - noticeShownAt_ >= kNoticeSeconds) notice_ = nullptr;
    draw();
}

void Director::draw() {
    std::vector<Capture> captures;
    // Swapped out so that a call-back may ask for another capture, which then belongs to the next
    // frame. Without a backend, each one is reported as failed.
    captures.swap(captures_);
    if (!backend_) {
        for (auto& c : captures)
            if (c.callback) c.callback(false, c.path);
        return;
    }
    // A frame nobody sees is not drawn: drawing changes nothing the game goes on from.
    if (captures.empty() && !backend_->framesSeen()) return;
    if (!captures.empty()) backend_->keepNextFrame();
    Renderer& renderer = backend_->beginFrame(viewport());
    if (Scene* scene = runningScene()) scene->visit(renderer, Affine(), 1.0f);
    if (waitingForPictures_) {
        if (!waitLabel_) {
            waitLabel_ = Label::createWithTTF("Loading...", noticeFont_, noticeFontSize_);
            waitLabel_->setPosition(designSize().width * 0.5f, noticeFontSize_);
        }
        waitLabel_->visit(renderer, Affine(), 1.0f);
    }
    if (notice_) {
        const double shown = totalTime_ - noticeShownAt_;
        // Full strength until the last second: 5.5 seconds in, fade is (6 - 5.5) / 1 = 0.5 and the
        // band's alpha 80. It stays above zero because tick removes a notice of 6 seconds or more
        // before drawing.
        const float fade = float(std::min(1.0, (kNoticeSeconds - shown) / kNoticeFadeSeconds));
        // On a dark band, so that it reads over any picture.
        const Rect text = notice_->boundingBox();
        const float margin = noticeFontSize_ * 0.3f;
        renderer.drawRect(Rect(text.minX() - 2 * margin, text.minY() - margin, text.size.width + 4 * margin,
                               text.size.height + 2 * margin),
                          Color(0, 0, 0, std::uint8_t(160 * fade)));
        notice_->visit(renderer, Affine(), fade);
    }
    backend_->endFrame();
    for (auto& c : captures) {
        bool ok = backend_->captureFrame(c.path);
        if (c.callback) c.callback(ok, c.path);
    }
}

// Shown over whatever screen is running, for a few seconds and then faded out: the director
// draws it itself, so a change of screen does not take it away. One at a time, in turn.
void Director::showSaveNotice() {
    // A notice on screen is left to finish. A told line is taken when the save layer has none to
    // give, and otherwise keeps waiting in told_.
    if (notice_) return;
    std::optional<std::string> notice = Saves::instance().takeNotice();
    noticeTold_ = !notice && told_;
    if (noticeTold_) {
        notice = std::move(told_);
        // Moving from an optional leaves it engaged, so without the reset an emptied line would be
        // shown as the next notice.
        told_.reset();
    }
    if (!notice) return;
    notice_ = Label::createWithTTF(*notice, noticeFont_, noticeFontSize_);
    // Hung from the top, however many lines it has.
    notice_->setAnchorPoint(Vec2(0.5f, 1.0f));
    notice_->setPosition(designSize().width * 0.5f, designSize().height - noticeFontSize_ * 0.25f);
    notice_->setTextColor(Color(255, 236, 140));
    noticeShownAt_ = totalTime_;
}

void Director::tellPlayer(std::string line) {
    told_ = std::move(line);
    // Removes a told line already on screen, so the next tick can show the new one. A save's
    // notice stays up for its full time, and the line waits behind it.
    if (noticeTold_) notice_ = nullptr;
}

std::string Director::noticeText() const { return notice_ ? notice_->getString() : std::string(); }

void Director::captureScreen(const std::string& path, CaptureCallback callback) {
    captures_.push_back({path, std::move(callback)});
}

// --- scenes ----------------------------------------------------------------------------------

Scene* Director::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

// Applies the change at once when nothing is running or waiting. Even then, a scene with pictures
// still loading stays in the queue until a later tick finds them ready.
void Director::runWithScene(RefPtr<Scene> scene) {
    if (!scene) return;
    if (!stack_.empty() || !changes_.empty()) {
        replaceScene(std::move(scene));
        return;
    }
    changes_.push_back({SceneChange::Op::Push, std::move(scene)});
    applySceneChanges();
}

void Director::replaceScene(RefPtr<Scene> scene) {
    if (scene) changes_.push_back({SceneChange::Op::Replace, std::move(scene)});
}

void Director::pushScene(RefPtr<Scene> scene) {
    if (scene) changes_.push_back({SceneChange::Op::Push, std::move(scene)});
}

void Director::popScene() { changes_.push_back({SceneChange::Op::Pop, nullptr}); }

void Director::applySceneChanges() {
    // Entering scenes may ask for more changes; they are applied in turn.
    while (!changes_.empty()) {
        // Looked at but left in the queue, so a waiting change is tried again at each call, and
        // the changes behind it wait too, keeping their order. A pop carries no scene and so never
        // waits for pictures.
        RefPtr<Scene> scene = changes_.front().scene;
        // A screen comes in with its pictures: until they are all here the screen that asked
        // for it stays.
        waitingForPictures_ = scene && PendingPictureProbe::drawnBy(scene.get());
        if (waitingForPictures_) return;
        // Taken off the queue before any scene call-back runs, since those may append to changes_
        // and move its elements.
        SceneChange change = std::move(changes_.front());
        changes_.erase(changes_.begin());
        auto* transition = dynamic_cast<Transition*>(scene.get());
        switch (change.op) {
            case SceneChange::Op::Replace:
            case SceneChange::Op::Push: {
                // A replace on an empty stack has nothing to take the place of and is handled as a
                // push.
                const bool replacing = change.op == SceneChange::Op::Replace && !stack_.empty();
                RefPtr<Scene> old = stack_.empty() ? nullptr : stack_.back();
                if (transition) {
                    if (replacing)
                        stack_.back() = scene;
                    else
                        stack_.push_back(scene);
                    // The outgoing scene is handed to the transition, so the onExit and cleanup
                    // calls below are skipped for it.
                    transition->begin(old, replacing);
                    transition->onEnter();
                    break;
                }
                // A scene covered by a push exits but is not cleaned up, because a later pop
                // enters it again. A replaced one gets both calls.
                if (old && old->isRunning()) old->onExit();
                if (replacing) {
                    old->cleanup();
                    stack_.back() = scene;
                } else {
                    stack_.push_back(scene);
                }
                scene->onEnter();
                scene->onEnterTransitionDidFinish();
                break;  // old is released here: its destructor runs unless someone holds it
            }
            case SceneChange::Op::Pop: {
                if (stack_.empty()) break;
                RefPtr<Scene> old = stack_.back();
                stack_.pop_back();
                if (old->isRunning()) old->onExit();
                // The popped scene is finished with before the one beneath it enters, so the two
                // are not active together.
                old->cleanup();
                if (stack_.empty()) {
                    end();
                } else {
                    stack_.back()->onEnter();
                    stack_.back()->onEnterTransitionDidFinish();
                }
                break;
            }
        }
    }
}

void Director::setViewTitle(const std::string& title) {
    viewTitle_ = title;
    if (backend_) backend_->setTitle(title);
}

// Scenes leave from the top down, each off the stack before its onExit. The scheduler, actions and
// dispatcher are cleared after that, so anything exit code adds to them goes too. The backend, the
// application and the notice font stay as they were.
void Director::reset() {
    viewTitle_.clear();
    changes_.clear();
    while (!stack_.empty()) {
        RefPtr<Scene> old = stack_.back();
        stack_.pop_back();
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    queued_.clear();
    inputObserver_ = nullptr;
    lastPoll_.reset();
    inputTime_.reset();
    fingersDown_.clear();
    touches_.clear();
    captures_.clear();
    scheduler_.clear();
    actions_.clear();
    dispatcher_.clear();
    frames_ = 0;
    totalTime_ = 0.0;
    pausedTime_ = 0.0;
    animating_ = true;
    paused_ = false;
    ended_ = false;
    animationInterval_ = 1.0 / 60.0;
    // The viewport is the plain design rectangle again until setWindowSize or a Resized event
    // brings another size.
    windowSize_ = designSize();
    notice_ = nullptr;
    told_.reset();
    noticeTold_ = false;
    waitingForPictures_ = false;
    waitLabel_ = nullptr;
}

}  // namespace engine
