# Everything comes from the Debian packages of scripts/packages.txt.

find_package(PkgConfig REQUIRED)
foreach(module sdl2 glesv2 freetype2 stb tinyxml zlib libzip libbsd nettle libcurl vorbisfile
               vorbisenc vorbis ogg openssl libebur128)
  pkg_check_modules(${module} REQUIRED IMPORTED_TARGET ${module})
endforeach()

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(JNI REQUIRED)
find_package(Java REQUIRED COMPONENTS Development Runtime)
