/*
 * Turns a property list and its image into named frames that share one texture. Each entry
 * remembers the sheet it came from, which is how removeSheet finds it again.
 */
#include "engine/render/sprite_frame.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/plist.h"
#include "engine/render/texture_cache.h"

namespace engine {

bool SpriteFrameCache::addSheet(std::string_view plist) {
    const std::optional<PlistValue> sheet = PlistValue::load(plist);
    if (!sheet) return false;
    const PlistValue& frames = (*sheet)["frames"];
    const Ref<Texture> texture = textureCache().addImage(
        Files::fullPathFromRelativeFile((*sheet)["texture"].asString(), plist));
    if (!texture || !frames.isDictionary()) {
        logRefused("sheet", plist);
        return false;
    }

    const Rect bounds = texture->bounds();
    // A frame that is empty or reaches outside the image is logged and skipped; the rest of the
    // sheet still loads.
    for (const PlistValue& frame : frames.items()) {
        const Rect rect{{frame["x"].asFloat(), frame["y"].asFloat()},
                        {frame["width"].asFloat(), frame["height"].asFloat()}};
        if (rect.size.width > 0 && rect.size.height > 0 && bounds.containsPoint(rect.origin) &&
            bounds.containsPoint({rect.maxX(), rect.maxY()}))
            add(make<SpriteFrame>(frame.key(), texture, rect), plist);
        else
            logRefused("frame " + frame.key() + " of the sheet", plist);
    }
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view plist) {
    // The path must be spelled as it was for addSheet. Frames that others hold a reference to live
    // on.
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == plist; });
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.frame.get();
}

void SpriteFrameCache::add(Ref<SpriteFrame> frame, std::string_view sheet) {
    // try_emplace leaves a taken name alone, so loading a sheet again does not replace its frames.
    frames_.try_emplace(frame->getName(), Entry{frame, std::string(sheet)});
}

}  // namespace engine
