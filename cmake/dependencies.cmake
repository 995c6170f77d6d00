# The libraries of packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_mixer libpng glesv2 freetype2 harfbuzz sqlite3 libzip libcrypto
                  libcurl)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
