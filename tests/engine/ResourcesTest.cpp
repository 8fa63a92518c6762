// Pictures, sprite sheets, labels and sound through the headless backend.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "testing/HeadlessGame.h"
#include "tests/support/EngineFixtures.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Checks how resources turn into things on screen or in the sound log, using small files written
// for each test. The fixture fills a temporary folder with pictures and a sprite sheet, then
// starts a headless game that reads from it, so the tests can name files by relative path. The
// tests then compare sizes, cache contents, log lines, render counts and audio calls with
// worked-out values. Several clear the log or note a counter first, so that only what follows is
// measured.
struct ResourcesTest : ::testing::Test {
    crease_test::TempFolder folder{"crease-res"};
    const std::string root = folder.path();
    std::unique_ptr<HeadlessGame> game;

    void SetUp() override {
        enginetest::writePng(root + "pics/a.png", 30, 20);
        enginetest::writePng(root + "pics/sheet.png", 256, 128);
        // A JPEG: start of image, an APP0 block, then a baseline frame header with 90 x 40.
        std::ofstream jpg(root + "pics/b.jpg", std::ios::binary);
        const unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF,
                                       0xC0, 0x00, 0x11, 0x08, 0x00, 40,   0x00, 90,   0x03};
        // The length is passed explicitly because the data contains zero bytes, which would end a
        // C string early.
        jpg.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
        jpg.close();
        std::ofstream sheet(root + "pics/sheet.plist");
        sheet << R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>pause.png</key><dict><key>height</key><integer>40</integer><key>width</key><integer>50</integer><key>x</key><integer>10</integer><key>y</key><integer>20</integer></dict>
  <key>coin1.png</key><dict><key>height</key><integer>8</integer><key>width</key><integer>8</integer><key>x</key><integer>0</integer><key>y</key><integer>0</integer></dict>
</dict>
<key>metadata</key><dict><key>height</key><integer>128</integer><key>textureFileName</key><string>sheet.png</string><key>width</key><integer>256</integer></dict>
</dict></plist>)";
        // Both streams are still in scope when the game starts, so they are closed by hand to get
        // their contents onto disk first.
        sheet.close();
        HeadlessGame::Options options;
        options.resourceDir = root;
        game = std::make_unique<HeadlessGame>(options);
    }
    // Ends the game while the folder it reads from still exists; the folder goes later, with the
    // fixture's members.
    void TearDown() override { game.reset(); }
};

TEST_F(ResourcesTest, SpritesTakeTheirSizeFromThePicture) {
    crease_test::expectWarning("none.png\"");
    auto png = Sprite::create("pics/a.png");
    auto jpg = Sprite::create("pics/b.jpg");
    ASSERT_TRUE(png && jpg);
    EXPECT_EQ(png->contentSize(), Size(30, 20));
    EXPECT_EQ(jpg->contentSize(), Size(90, 40));
    EXPECT_EQ(png->anchorPoint(), Vec2(0.5f, 0.5f));
    // Given a rectangle, the sprite takes the size of that part, 10 x 5, not of the 30 x 20
    // picture.
    EXPECT_EQ(Sprite::create("pics/a.png", Rect(0, 0, 10, 5))->contentSize(), Size(10, 5));
    // Drops earlier lines so that the count of one below belongs to the failed create alone.
    game->clearLog();
    EXPECT_FALSE(Sprite::create("pics/none.png"));
    EXPECT_EQ(game->logLines().size(), 1u);
    EXPECT_TRUE(game->logged("none.png"));
    // setTexture shows the whole new picture.
    png->setTexture("pics/b.jpg");
    EXPECT_EQ(png->contentSize(), Size(90, 40));
}

TEST_F(ResourcesTest, SpriteSheetFramesAndUnknownNamesLoggedOnce) {
    crease_test::expectWarning("SpriteFrameCache: no sprite frame named \"nothing.png\"");
    crease_test::expectWarning("SpriteFrameCache: cannot read sprite sheet \"pics/missing.plist\"");
    auto& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("pics/sheet.plist"));
    auto pause = Sprite::createWithSpriteFrameName("pause.png");
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->contentSize(), Size(50, 40));
    // The rectangle is the frame's place within the sheet, while the texture is the whole 256-wide
    // sheet shared by its frames.
    EXPECT_EQ(pause->textureRect(), Rect(10, 20, 50, 40));
    EXPECT_EQ(pause->getTexture()->pixelWidth(), 256);
    game->clearLog();
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("nothing.png"));
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("nothing.png"));
    // Two failed lookups of the same name leave a single line, so a sprite asked for repeatedly
    // does not flood the log.
    EXPECT_EQ(game->logLines().size(), 1u);
    // A sprite copies another's picture through its frame.
    auto copy = Sprite::create();
    copy->setSpriteFrame(pause->getSpriteFrame().get());
    EXPECT_TRUE(copy->isFrameDisplayed(frames.getSpriteFrameByName("pause.png")));
    EXPECT_FALSE(frames.addSpriteFramesWithFile("pics/missing.plist"));
}

TEST_F(ResourcesTest, TextureCacheEmptyingNeverBreaksALiveSprite) {
    auto& cache = TextureCache::instance();
    auto kept = Sprite::create("pics/a.png");
    // The returned texture is not kept, so only the cache holds this one, whereas a.png is also
    // held by the sprite.
    cache.addImage("pics/b.jpg");
    EXPECT_EQ(cache.size(), 2u);
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.hasTexture("pics/a.png"));
    cache.removeAllTextures();
    EXPECT_EQ(cache.size(), 0u);
    // The sprite's own reference keeps its texture alive after the cache has let go of it.
    ASSERT_TRUE(kept->getTexture());
    EXPECT_EQ(kept->getTexture()->pixelWidth(), 30);
}

TEST_F(ResourcesTest, AsyncLoadsCompleteOnALaterFrameInsideTheTick) {
    crease_test::expectWarning("none.png\"");
    game->run(Scene::create());
    std::vector<std::pair<std::string, std::uint64_t>> done;
    // The call-back copies the name pointer because it runs after the loop has ended; the pointer
    // stays good since it refers to a string literal.
    for (const char* name : {"pics/a.png", "pics/none.png"})
        TextureCache::instance().addImageAsync(name, [&, name](Texture* t) {
            done.push_back({std::string(name) + (t ? " ok" : " null"), game->director().frameCount()});
        });
    // Requesting a load must not call back at once, not even for the file that does not exist.
    EXPECT_TRUE(done.empty());
    game->frame();
    using P = std::pair<std::string, std::uint64_t>;
    // Both call-backs arrive in frame 1 in the order requested, and the failed load reports a null
    // texture instead of staying silent.
    EXPECT_EQ(done, (std::vector<P>{{"pics/a.png ok", 1}, {"pics/none.png null", 1}}));
}

TEST_F(ResourcesTest, LabelRendersOnlyWhenSomethingChanges) {
    auto label = Label::createWithTTF("0/0", "fonts/Teko-Regular.ttf", 46);
    // The headless backend makes each character half the font size wide: 3 x 0.5 x 46 = 69, and
    // one line is 46 high.
    EXPECT_EQ(label->contentSize(), Size(69, 46));
    auto scene = Scene::create();
    scene->addChild(label);
    game->run(scene);
    const int renders = game->backend().textRenders();
    game->advance(1);
    // Setting the same text again, or the colour white here, must not cost a render.
    label->setString("0/0");
    label->setTextColor(Color::white());
    EXPECT_EQ(game->backend().textRenders(), renders);
    label->setString("23/1\nTwo lines");
    // The count is already up by one although no frame has run since the text changed.
    EXPECT_EQ(game->backend().textRenders(), renders + 1);
    // The longer line sets the width: "Two lines" has 9 characters, giving 207, and two lines of
    // 46 make 92.
    EXPECT_EQ(label->contentSize(), Size(0.5f * 46 * 9, 92));
    EXPECT_EQ(game->visibleLabels(), std::vector<std::string>{"23/1\nTwo lines"});
}

// Text drawn larger than its font size is rendered at the size it is drawn at (once, not every
// frame), and the label keeps its size in design points.
TEST_F(ResourcesTest, LabelsDrawnLargeAreRenderedLarge) {
    auto label = Label::createWithTTF("VS", "fonts/Teko-Regular.ttf", 42);
    auto inPanel = Label::createWithTTF("LOCKED", "fonts/Teko-Regular.ttf", 20);
    auto panel = Node::create();
    panel->setScale(0.6f);
    panel->addChild(inPanel);
    auto scene = Scene::create();
    scene->addChild(label);
    scene->addChild(panel);
    game->run(scene);
    label->setScale(2.0f);
    game->frame();
    // Taken after the frame that follows the scaling, so the second that comes next shows that no
    // further renders are made.
    const int renders = game->backend().textRenders();
    game->advance(1);
    EXPECT_EQ(game->backend().textRenders(), renders);
    // Scale 2 turns 42 points into 84, so the width is 2 x 0.5 x 84 = 84 pixels, while the content
    // size stays at 42.
    EXPECT_EQ(label->texture()->pixelWidth(), 84);  // 2 characters at 84 points
    EXPECT_EQ(label->contentSize(), Size(42, 42));
    // 6 x 0.5 x 20 = 60 pixels at the plain font size; following the panel's 0.6 would have given
    // 36.
    EXPECT_EQ(inPanel->texture()->pixelWidth(), 60);  // never rendered smaller
    // A window half as large again as the design: everything is drawn 1.5 times larger.
    game->director().setWindowSize({1920, 1080});
    game->frame();
    // The label's scale and the window's multiply: 2 x 1.5 = 3, so 42 points become 126.
    EXPECT_EQ(label->texture()->pixelWidth(), 126);
    EXPECT_EQ(inPanel->texture()->pixelWidth(), 60);  // 0.6 x 1.5 is still under 1
    EXPECT_EQ(label->contentSize(), Size(42, 42));
    game->director().setWindowSize({1280, 720});
}

TEST_F(ResourcesTest, AudioForwardsEveryCallAndKeepsTheVolumes) {
    Audio& audio = Audio::instance();
    audio.setBackgroundMusicVolume(0.25f);
    audio.setEffectsVolume(1.5f);
    audio.playBackgroundMusic("sounds/crowdcheer.mp3", true);
    audio.playEffect("sounds/click.mp3");
    audio.playEffect("sounds/bat_shot1.mp3", false, 1.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f) << "clamped";
    EXPECT_EQ(game->currentMusic(), "sounds/crowdcheer.mp3");
    EXPECT_EQ(game->effectsPlayed(), (std::vector<std::string>{"sounds/click.mp3", "sounds/bat_shot1.mp3"}));
    const auto& calls = game->audioCalls();
    // Two volume changes, one music start and two effects, in call order; the assertion also
    // guards the indexing below, where entry 2 is the music.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, AudioCall::Kind::MusicVolume);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.25f);
    EXPECT_EQ(calls[2].kind, AudioCall::Kind::PlayMusic);
    EXPECT_TRUE(calls[2].loop);
    audio.stopBackgroundMusic();
    EXPECT_EQ(game->currentMusic(), "");
}

}  // namespace
