// A headless game set up as the loading scene leaves it (the three sprite sheets loaded, the
// shipped documents installed in a fresh writable folder and registered), with the desktop
// device services recording, and helpers to press what is on screen.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bridge/desktop/DesktopServices.h"
#include "data/ListManager.h"
#include "testing/HeadlessGame.h"
#include "tests/support/Documents.h"
#include "tests/support/SpriteSheets.h"

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture() {
        ListManager::getInstance()->clearForTests();
        crease_test::loadSpriteSheets();
        crease_test::installShippedDocuments(game.writablePath());
        services().clearRecordedCalls();
        services().setSignedIn(false);
    }

    ~ScreenFixture() override {
        services().clearRecordedCalls();
        services().setSignedIn(false);
        ListManager::getInstance()->clearForTests();
    }

    static DesktopServices& services() { return DesktopServices::instance(); }

    // How many times the game asked the device for `name` with this first argument (any
    // arguments when none is given).
    static int nativeCalls(const std::string& name, const char* argument = nullptr) {
        int count = 0;
        for (const NativeCall& call : services().recordedCalls())
            if (call.name == name && (!argument || (!call.arguments.empty() && call.arguments.front() == argument)))
                ++count;
        return count;
    }

    int effectCount(const std::string& file) const {
        int count = 0;
        for (const std::string& effect : game.effectsPlayed()) count += effect == file;
        return count;
    }

    // The middle of a node (a button, a picture) in design points.
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size size = node->contentSize();
        return node->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    }

    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        engine::Vec2 at = centreOf(node);
        game.tap(at.x, at.y);
    }

    // Several whole taps handled in one frame, as a burst of input between two frames is.
    void tapsInOneFrame(engine::Vec2 at, int count) {
        for (int i = 0; i < count; ++i) {
            for (auto type : {engine::WindowEvent::Type::TouchBegan, engine::WindowEvent::Type::TouchEnded})
                game.queueTouch(type, at.x, at.y);
        }
        game.frame();
    }

    engine::HeadlessGame game;
};
