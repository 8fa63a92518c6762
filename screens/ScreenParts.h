// ScreenParts: the pieces several screens build alike (the team carousel, the opponent picker
// and its pages, the knockout bracket, the menu's dialogs): the click sounds, sprites that
// stand in empty for a missing picture, image buttons and arrow pairs, the popping-in
// background, strength bars and their values, the "LEVEL LOCKED" flash, the dialog panel, the
// back-key listener and the arrows' direction.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Input.h"
#include "engine/plist/PlistValue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace ScreenParts {

constexpr const char* kClick = "sounds/click.mp3";
// Carousel steps and page turns.
constexpr const char* kPageClick = "sounds/click3.mp3";

void playClick(const char* file = kClick);

// A sheet frame, or a picture file, as a sprite; an empty sprite stands in for a missing one
// (already logged), so a screen never holds a null picture.
engine::RefPtr<engine::Sprite> frameSprite(const std::string& name);
engine::RefPtr<engine::Sprite> fileSprite(const std::string& file);

// An image button of two sheet frames at `at`, added to the menu; null when a frame is missing.
engine::RefPtr<engine::MenuItemImage> addButton(const char* normal, const char* pressed, engine::Vec2 at,
                                                engine::MenuItemImage::Callback callback, engine::Menu* menu);
// The "arrow.png" pair: the previous one mirrored left-right; each carries its tag.
void addArrows(engine::Menu* menu, engine::Vec2 previousAt, int previousTag, engine::Vec2 nextAt, int nextTag,
               const engine::MenuItemImage::Callback& callback);

// The backdrop picture file that pops in from scale 1.5, at z 0.
void addPopInBackground(engine::Node* layer, const char* file, engine::Vec2 at);

// A "sickbar.png" strength bar growing to the right from `at`, its length the strength.
engine::RefPtr<engine::Sprite> addStrengthBar(engine::Node* parent, engine::Vec2 at, float strength);
// A team's name in dark ink at `at` on a light panel (the pickers' flag side, a fixture page).
engine::RefPtr<engine::Label> addTeamName(engine::Node* parent, engine::Vec2 at, const std::string& name);

// A new black "LEVEL LOCKED" label at `at` (z 50) that fades in and out; the faded ones stay.
engine::RefPtr<engine::Label> flashLevelLocked(engine::Node* layer, engine::Vec2 at);

// A hidden dialog at the middle of the screen: a large "pausepanal.png" panel (scale 1.5) with
// a smaller copy inside, the question at (489, questionY) of the panel, and two buttons in a
// menu on it (placed by the caller in the panel's coordinates).
engine::RefPtr<engine::Sprite> dialog(const std::string& question, float questionY, float questionScale,
                                      engine::RefPtr<engine::MenuItemImage> left,
                                      engine::RefPtr<engine::MenuItemImage> right);

// Calls `onBack` when the device back key is released.
void listenForBackKey(engine::Node* layer, std::function<void()> onBack);

// The keys of a dialog while it is on screen: the back key (Escape) presses its cancel button
// and Enter its default one. True when the key was the dialog's to answer.
bool answerDialogKey(engine::KeyCode key, const engine::Node* dialog, engine::MenuItemImage* cancel,
                     engine::MenuItemImage* defaultButton);

// On the help picture ("helpscreen.jpg", 1280 x 720, its own coordinates the screen's): the
// keys a keyboard plays with, under each panel's touch and along the top.
void addKeysHelp(engine::Node* helpPicture);

// -1 for the sender tagged `previousTag`, +1 for `nextTag`, 0 for anything else.
int arrowDirection(engine::Ref* sender, int previousTag, int nextTag);

}  // namespace ScreenParts
