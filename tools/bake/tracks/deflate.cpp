/*
 * Compresses a byte string with zlib in a single call.
 */
#include "bake/tracks/deflate.h"

#include <zlib.h>

#include <stdexcept>

namespace bake::tracks {

std::string deflated(std::string_view bytes) {
    // The worst case, so the buffer is large enough; compress then sets the size to the length
    // used, and the rest is cut off.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size,
                 reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != Z_OK)
        throw std::runtime_error("zlib could not compress");
    stream.resize(size);
    return stream;
}

}  // namespace bake::tracks
