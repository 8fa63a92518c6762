// Transition: a scene that shows the change from the scene that was running to an incoming
// one over a fixed time: slide in from the left or right, fade through black, or fade up
// (the incoming scene revealed from the bottom up). Both scenes draw while it runs and input is
// ignored; when its time is up (in exactly its duration) the incoming scene takes its place.
// Given to replaceScene it replaces; given to pushScene the scene underneath stays on the stack.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class Transition : public Scene {
public:
    enum class Kind { SlideInFromLeft, SlideInFromRight, Fade, FadeUp };

    static RefPtr<Transition> create(Kind kind, float duration, RefPtr<Scene> incoming);
    static RefPtr<Transition> slideInFromLeft(float duration, RefPtr<Scene> incoming) {
        return create(Kind::SlideInFromLeft, duration, std::move(incoming));
    }
    static RefPtr<Transition> slideInFromRight(float duration, RefPtr<Scene> incoming) {
        return create(Kind::SlideInFromRight, duration, std::move(incoming));
    }
    static RefPtr<Transition> fade(float duration, RefPtr<Scene> incoming) {
        return create(Kind::Fade, duration, std::move(incoming));
    }
    static RefPtr<Transition> fadeUp(float duration, RefPtr<Scene> incoming) {
        return create(Kind::FadeUp, duration, std::move(incoming));
    }

    Transition(Kind kind, float duration, RefPtr<Scene> incoming);

    Kind kind() const { return kind_; }
    float duration() const { return duration_; }
    Scene* incoming() const { return incoming_.get(); }
    Scene* outgoing() const { return outgoing_.get(); }
    bool isFinished() const { return finished_; }

    // The director's side: begin with the scene that was running (may be null; replacing: the
    // transition takes its place and cleans it up at the end, otherwise it stays underneath),
    // then advance once per tick; finish() hands back the incoming scene.
    void begin(RefPtr<Scene> outgoing, bool replacing);
    // Returns true once the duration has elapsed.
    bool advance(float dt);
    RefPtr<Scene> finish();

    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentWorld, float parentAlpha) override;

private:
    Kind kind_;
    float duration_;
    double elapsed_ = 0.0;
    bool finished_ = false;
    bool replacing_ = true;
    RefPtr<Scene> incoming_;
    RefPtr<Scene> outgoing_;
};

}  // namespace engine
