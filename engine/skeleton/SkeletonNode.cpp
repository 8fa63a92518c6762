/*
 * Plays a skeleton as a scene node, from two text files to textured quads. Creation parses both
 * files, loads the atlas pages through the shared texture cache and settles one picture per slot,
 * a table that is rebuilt only when the skin changes. Each update advances the animation tracks
 * and merely marks the pose as stale; drawing, reading the skeleton or changing the tracks brings
 * the bones up to date first. Drawing then walks the slots in order, so later slots cover earlier
 * ones.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/TextureCache.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

namespace {

// Page pictures are named relative to the atlas file's folder.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // The slash is kept so a file name can be appended directly: "a/b.atlas" gives "a/", and a
    // bare "b.atlas" gives an empty prefix.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Gathers names in a set, so a region wanted by several attachments or skins counts once and the
// example logged is the first in sort order.
void reportMissingRegions(const SkeletonData& data, const TextureAtlas& atlas, const std::string& atlasFile) {
    std::set<std::string> missing;
    for (const RegionAttachment& a : data.attachments) {
        if (!atlas.findRegion(a.region)) missing.insert(a.region);
    }
    for (const Skin& skin : data.skins) {
        for (const auto& [slot, region] : skin.regions) {
            if (!atlas.findRegion(region)) missing.insert(region);
        }
    }
    if (!missing.empty()) {
        logLine("skeleton: " + std::to_string(missing.size()) + " regions missing from " + atlasFile + ", such as '" +
                *missing.begin() + "'; those slots draw nothing");
    }
}

// The product is formed as int, so it cannot overflow a byte before the division; 255 leaves the
// other factor unchanged, and 128 with 128 gives 64, rounded down.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return std::uint8_t(a * b / 255); }

}  // namespace

RefPtr<SkeletonNode> SkeletonNode::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto data = std::make_shared<SkeletonData>();
    TextureAtlas atlas;
    std::vector<RefPtr<Texture>> pages;
    std::string error;
    std::optional<std::string> jsonText = Files::instance().readText(jsonFile);
    std::optional<std::string> atlasText = Files::instance().readText(atlasFile);
    if (!jsonText) {
        error = jsonFile + ": cannot be read";
    } else if (!atlasText) {
        error = atlasFile + ": cannot be read";
    } else if (!readSkeletonJson(*jsonText, *data, error)) {
        error = jsonFile + ": " + error;
    } else if (!atlas.parse(*atlasText, error)) {
        error = atlasFile + ": " + error;
    }
    // The JSON may already have filled data when the atlas fails, so both are cleared together; a
    // half-loaded skeleton would not count as empty.
    if (!error.empty()) {
        logLine("skeleton: " + error + "; the skeleton stays empty");
        *data = SkeletonData();
        atlas = TextureAtlas();
    } else {
        reportMissingRegions(*data, atlas, atlasFile);
        for (const TextureAtlas::Page& page : atlas.pages()) {
            // A page that fails to load is still pushed, as null, because regions refer to pages
            // by index.
            pages.push_back(TextureCache::instance().addImage(folderOf(atlasFile) + page.file));
        }
    }
    return makeRef<SkeletonNode>(std::move(data), std::move(atlas), std::move(pages), scale);
}

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data, TextureAtlas atlas,
                           std::vector<RefPtr<Texture>> pages, float scale)
    : data_(std::move(data)),
      atlas_(std::move(atlas)),
      pages_(std::move(pages)),
      scale_(scale),
      skeleton_(data_),
      state_(data_) {
    resolvePictures();
    scheduleUpdate();
}

// The table holds bare texture pointers; they stay valid because pages_ keeps a reference to each
// texture for the node's lifetime.
void SkeletonNode::resolvePictures() {
    pictures_.assign(data_->slots.size(), SlotPicture());
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const std::string& name = skeleton_.slotRegion(static_cast<int>(i));
        const TextureAtlas::Region* region = name.empty() ? nullptr : atlas_.findRegion(name);
        // A negative page index turns into a huge unsigned value, so this one comparison rejects
        // it too.
        if (!region || static_cast<size_t>(region->page) >= pages_.size()) continue;
        pictures_[i] = {pages_[region->page].get(), region->pixels};
    }
}

bool SkeletonNode::accepted(bool ok, const std::string& what) const {
    if (!ok && !isEmpty()) logLine("skeleton: " + what + "; ignored");
    return ok;
}

void SkeletonNode::setSkin(const std::string& name) {
    if (accepted(skeleton_.setSkin(name), "no skin '" + name + "'")) resolvePictures();
}

std::string SkeletonNode::skinName() const { return skeleton_.skin() ? skeleton_.skin()->name : std::string(); }

void SkeletonNode::setMix(const std::string& from, const std::string& to, float seconds) {
    accepted(state_.setMix(from, to, seconds), "cannot mix '" + from + "' into '" + to + "'");
}

void SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    settlePose();
    accepted(state_.setAnimation(track, name, loop), "cannot play '" + name + "' on track " + std::to_string(track));
}

void SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    settlePose();
    accepted(state_.addAnimation(track, name, loop, delay),
             "cannot queue '" + name + "' on track " + std::to_string(track));
}

void SkeletonNode::clearTrack(int track) {
    settlePose();
    state_.clearTrack(track);
}

void SkeletonNode::clearTracks() {
    settlePose();
    state_.clearTracks();
}

void SkeletonNode::setToSetupPose() {
    // Clears any pending pose first; otherwise the next draw would apply the tracks over the setup
    // pose.
    settlePose();
    skeleton_.setToSetupPose();
}

const Skeleton& SkeletonNode::skeleton() const {
    settlePose();
    return skeleton_;
}

std::string SkeletonNode::currentAnimation(int track) const { return state_.currentAnimation(track); }

void SkeletonNode::update(float dt) {
    state_.update(dt);
    // Several updates between two draws cost a single posing, since applying the tracks starts
    // again from the setup pose.
    posePending_ = true;
}

// Posing the bones is for the picture only: it waits until the skeleton is drawn or looked at,
// and happens before the tracks change, so the pose is always the one of the last update.
void SkeletonNode::settlePose() const {
    if (!posePending_) return;
    posePending_ = false;
    state_.apply(skeleton_);
}

void SkeletonNode::draw(Renderer& renderer, const Affine& world, float alpha) {
    settlePose();
    // Scaling comes first, about the skeleton's origin, then the node's transform: at scale 0.5
    // the corner (100, 40) becomes (50, 20) before world is applied.
    Affine toWorld = world * Affine{scale_, 0, 0, scale_, 0, 0};
    Color tint = color();
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const SlotPicture& picture = pictures_[i];
        Vec2 corners[4];
        if (!picture.texture || !skeleton_.slotCorners(static_cast<int>(i), corners)) continue;
        for (Vec2& corner : corners) corner = toWorld.apply(corner);
        const Color& slot = data_->slots[i].color;
        // Opacity comes from the slot and the alpha passed in, not from the tint's own alpha.
        // Adding 0.5 rounds to nearest: 255 at alpha 0.5 gives 128. Alpha must lie within 0 to 1
        // for the result to fit a byte.
        Color shade(multiply(slot.r, tint.r), multiply(slot.g, tint.g), multiply(slot.b, tint.b),
                    std::uint8_t(slot.a * alpha + 0.5f));
        renderer.drawQuad(picture.texture, picture.pixels, corners, shade, BlendMode::Normal);
    }
}

}  // namespace engine
