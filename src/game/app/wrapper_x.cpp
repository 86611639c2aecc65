/*
 * Passes a Facebook post to a static-style call on a Java class, through one shared object made on
 * first use.
 */
#include "game/app/wrapper_x.h"

#include <cstdarg>
#include <cstdio>
#include <memory>

#include "frw/platform/java_call.h"

namespace {

constexpr frw::java::Class kWrapperX{"com/wyndmoor/wrapperx/WrapperX"};

std::unique_ptr<WrapperX>& instance() {
    static std::unique_ptr<WrapperX> held;
    return held;
}

/// Null becomes an empty text, as Java would be given a string either way.
const char* orEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

WrapperX* WrapperX::sharedWrapperX() {
    if (!instance()) instance() = std::make_unique<WrapperX>();
    return instance().get();
}

// Pointers got from `sharedWrapperX` are dead after this; the next call there makes a new object.
void WrapperX::purgeWrapperX() {
    instance().reset();
}

void WrapperX::shareFb(const char* a, const char* b, const char* c, const char* d,
                       const char* format, ...) {
    if (!format) format = "";
    std::va_list arguments;
    va_start(arguments, format);
    // A post longer than `post_` is cut to fit, terminator included.
    std::vsnprintf(post_, sizeof post_, format, arguments);
    va_end(arguments);
    kWrapperX.call("WrapperX_FacebookPost", orEmpty(a), orEmpty(b), orEmpty(c), orEmpty(d),
                   static_cast<const char*>(post_));
}
