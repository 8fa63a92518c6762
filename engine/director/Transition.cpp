/*
 * Runs a timed change between two scenes and draws them according to the share of the time that
 * has passed. begin takes the outgoing scene and switches which of the two is running, advance
 * adds up time until it reports the end, and finish gives the incoming scene away, after which
 * exit and cleanup are no longer passed on to it. visit only reads the elapsed time.
 */
#include "engine/director/Transition.h"

#include <algorithm>

#include "engine/director/Director.h"

namespace engine {
namespace {

// The move is applied before world, so dx is in the parent's units and is scaled along with
// everything else.
Affine shifted(const Affine& world, float dx) {
    Affine move;
    move.tx = dx;
    return world * move;
}

}  // namespace

RefPtr<Transition> Transition::create(Kind kind, float duration, RefPtr<Scene> incoming) {
    if (!incoming) return nullptr;
    return makeRef<Transition>(kind, duration, std::move(incoming));
}

Transition::Transition(Kind kind, float duration, RefPtr<Scene> incoming)
    : kind_(kind), duration_(std::max(0.0f, duration)), incoming_(std::move(incoming)) {}

void Transition::begin(RefPtr<Scene> outgoing, bool replacing) {
    outgoing_ = std::move(outgoing);
    replacing_ = replacing;
    elapsed_ = 0.0;
    // The old scene leaves before the new one enters, and the running checks keep either from
    // being told twice.
    if (outgoing_ && outgoing_->isRunning()) outgoing_->onExit();
    if (incoming_ && !incoming_->isRunning()) incoming_->onEnter();
}

bool Transition::advance(float dt) {
    if (!finished_) elapsed_ += dt;
    // The small slack absorbs rounding in the summed frame times: with a duration of 0.5, a sum of
    // 0.499995 already counts as done. A zero duration is done at the first call.
    return elapsed_ + 1e-5 >= double(duration_);
}

RefPtr<Scene> Transition::finish() {
    // Set before the scenes are let go, so a later onExit or cleanup of this transition leaves the
    // incoming scene alone.
    finished_ = true;
    if (replacing_ && outgoing_) outgoing_->cleanup();
    outgoing_.reset();
    return std::move(incoming_);
}

void Transition::onExit() {
    Scene::onExit();
    // Leaving before the end (the transition itself was replaced): the incoming scene goes too.
    if (!finished_ && incoming_ && incoming_->isRunning()) incoming_->onExit();
}

void Transition::cleanup() {
    Scene::cleanup();
    if (finished_) return;
    if (incoming_) incoming_->cleanup();
    // When not replacing, the outgoing scene is still in use underneath and must keep its state.
    if (replacing_ && outgoing_) outgoing_->cleanup();
}

void Transition::visit(Renderer& renderer, const Affine& parentWorld, float parentAlpha) {
    const Size size = Director::instance().visibleSize();
    const float p = duration_ > 0 ? float(std::min(1.0, elapsed_ / double(duration_))) : 1.0f;
    Scene* in = incoming_.get();
    Scene* out = outgoing_.get();
    switch (kind_) {
        case Kind::SlideInFromLeft:
        case Kind::SlideInFromRight: {
            const float side = kind_ == Kind::SlideInFromLeft ? -1.0f : 1.0f;
            // From the right, with a width of 1280 and p at 0.25, the old scene sits at -320 and
            // the new one at 960, edge to edge.
            if (out) out->visit(renderer, shifted(parentWorld, -side * size.width * p), parentAlpha);
            if (in) in->visit(renderer, shifted(parentWorld, side * size.width * (1 - p)), parentAlpha);
            break;
        }
        case Kind::Fade: {
            // Out to black in the first half, in from black in the second.
            Scene* shown = p < 0.5f ? out : in;
            // At p = 0.25 black is 0.5, an alpha of 127; at p = 0.5 it is full, which hides the
            // switch of scenes.
            float black = p < 0.5f ? p * 2 : (1 - p) * 2;
            if (shown) shown->visit(renderer, parentWorld, parentAlpha);
            renderer.drawRect(Rect({0, 0}, size), Color(0, 0, 0, std::uint8_t(std::clamp(black, 0.0f, 1.0f) * 255)));
            break;
        }
        case Kind::FadeUp: {
            // The incoming scene is uncovered from the bottom edge upwards.
            if (out) out->visit(renderer, parentWorld, parentAlpha);
            if (in) {
                renderer.pushClip(Rect(0, 0, size.width, size.height * p));
                in->visit(renderer, parentWorld, parentAlpha);
                renderer.popClip();
            }
            break;
        }
    }
}

}  // namespace engine
