# Every library comes from a Debian package (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
# Charts and other large inputs on the load path are read with simdjson's On-Demand API.
find_package(simdjson REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# Content bundles, onset analysis, video and the debug overlay: each is linked by the code that uses
# it (PkgConfig::LIBZIP, PkgConfig::IMGUI), not by the engine as a whole; the onset analysis and
# video libraries (PkgConfig::AUBIO, PkgConfig::FFMPEG) lend only their headers and are opened at
# run time.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(AUBIO REQUIRED IMPORTED_TARGET aubio)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
# The perspective view's matrices (header-only) and the 3D collision queries (Bullet's collision
# world only: its pkg-config file also names the dynamics and soft-body libraries, which the engine
# does not link).
find_package(glm CONFIG REQUIRED)
pkg_check_modules(BULLET REQUIRED bullet)

if(OSTREBAY_TESTS)
  find_package(GTest REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  include(GoogleTest)
endif()
if(OSTREBAY_BENCH)
  find_package(benchmark REQUIRED)
endif()
