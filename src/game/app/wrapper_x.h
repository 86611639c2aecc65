#pragma once

#include <cstddef>

/// The social network's post dialog on the Java side. The game posts its results through the
/// platform instead; this is kept for the application's own use.
class WrapperX {
public:
    static constexpr size_t kPostCapacity = 2048;

    static WrapperX* sharedWrapperX();
    static void purgeWrapperX();

    /// Formats the post's text, cut at `kPostCapacity` - 1 bytes, and hands it with the four
    /// other texts to the dialog. Nothing happens when the Java side has no dialog.
    static void shareFb(const char* a, const char* b, const char* c, const char* d,
                        const char* format, ...) __attribute__((format(printf, 5, 6)));
    static void inviteFb(const char* /*format*/, ...) {}

    /// The text of the last post.
    static const char* postText() { return post_; }

private:
    static inline char post_[kPostCapacity] = {};
    int value_ = 0;
};
