#include "bake/art/motion.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "bake/art/property_list.h"

namespace bake::art {
namespace {

constexpr auto kParticleReals = std::to_array<std::string_view>(
    {"duration", "emissionRate", "life", "lifeVariance", "angle", "angleVariance", "speed",
     "speedVariance", "gravityX", "gravityY", "spreadX", "spreadY", "startSize", "endSize",
     "sizeVariance", "spin", "spinVariance", "startAlpha", "endAlpha"});

const std::string& frameName(const Line& line, size_t index, const Library& library) {
    const Picture* picture = library.find(line.word(index));
    if (!picture || picture->kind != Picture::Kind::Frame)
        line.fail(fmt::format("no sheet has a frame '{}'", line.word(index)));
    return picture->name;
}

void addSteps(PropertyList& list, const Block& block, const Library& library) {
    for (Statement step : block.body) {
        if (step.verb() != "show") step.fail("an animation is made of 'show' lines");
        const int units = step.take("hold", 1, 1, 1000);
        step.refuseUnusedOptions();
        for (size_t index = 1; index < step.words.size(); ++index)
            list.container({}, "dict", [&] {
                list.string("spriteframe", frameName(step, index, library));
                list.real("delayUnits", units);
            });
    }
}

void addAnimation(PropertyList& list, const Block& block, const Library& library) {
    const Statement& head = block.head;
    if (block.body.empty()) head.fail("the animation shows nothing");
    if (head.word(3) != "loop" && head.word(3) != "once") head.fail("say 'loop' or 'once'");
    list.container("animations", "dict", [&] {
        list.container(std::filesystem::path(head.word(1)).stem().string(), "dict", [&] {
            list.boolean("loop", head.word(3) == "loop");
            list.real("delayPerUnit", head.decimal(2));
            list.container("frames", "array", [&] { addSteps(list, block, library); });
        });
    });
}

void addParticles(PropertyList& list, const Block& block, const Library& library) {
    list.string("frame", frameName(block.head, 2, library));
    for (const Statement& line : block.body)
        for (size_t index = 0; index < line.words.size(); index += 2) {
            const std::string& key = line.word(index);
            if (key == "maxParticles")
                list.integer(key, line.integer(index + 1));
            else if (std::ranges::count(kParticleReals, key) != 0)
                list.real(key, line.decimal(index + 1));
            else
                line.fail(fmt::format("particles have no '{}'", key));
            line.refuseUnusedOptions();
        }
}

}  // namespace

std::string motionPropertyList(const Block& block, const Library& library) {
    PropertyList list;
    if (block.head.verb() == "animation")
        addAnimation(list, block, library);
    else
        addParticles(list, block, library);
    return list.document();
}

}  // namespace bake::art
