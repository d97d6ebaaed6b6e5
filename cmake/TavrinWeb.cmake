# The web build: the same engine and game compiled to WebAssembly, with the browser's platform
# files (src/engine/web/) in place of the desktop's, linked against the libraries that
# scripts/web-libs.sh builds from Debian's sources. scripts/web.sh drives it.

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
# SDL2_image reads PNG with its built-in loader here, yet its installed package file still asks
# for libpng; an empty stand-in answers that question.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(libzip CONFIG REQUIRED)
# The module is one file: libcrypto goes into it, set here so that an older build folder agrees.
set(OPENSSL_USE_STATIC_LIBS ON)
find_package(OpenSSL REQUIRED)

# The header-only libraries are the machine's own; only their folders are lent to the compiler.
set(TAVRIN_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${TAVRIN_WEB_HEADERS})
file(CREATE_LINK /usr/include/nlohmann ${TAVRIN_WEB_HEADERS}/nlohmann SYMBOLIC)
file(CREATE_LINK /usr/include/CLI ${TAVRIN_WEB_HEADERS}/CLI SYMBOLIC)

# Clang 14 crashes splitting some of the routines' coroutines at -O2 and above: the web build is
# made for size (-Os, scripts/web.sh's MinSizeRel), which also suits a download. Its libc++ has
# the coroutines only under their experimental names (engine/scene/Coroutine.h), and a routine
# that resumes another at once does so by a tail call, so the module uses WebAssembly's tail
# calls (every current browser has them). That libc++ has none of the std::ranges algorithms
# either: the game's code uses the iterator forms.
set(TAVRIN_WEB_COMPILE_OPTIONS -fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
# The module is linked statically, so its AES is OpenSSL's (Apache 2.0), not the desktop's Nettle.
set(TAVRIN_WEB_DESKTOP_ONLY
    "/src/engine/(app/ApplicationRun|platform/(StorageSync|AesNettle)|services/Http|font/SystemFont)\\.cpp$")

file(GLOB_RECURSE TAVRIN_ENGINE_SOURCES CONFIGURE_DEPENDS src/engine/*.cpp)
list(FILTER TAVRIN_ENGINE_SOURCES EXCLUDE REGEX "${TAVRIN_WEB_DESKTOP_ONLY}")
add_library(tavrin_engine STATIC ${TAVRIN_ENGINE_SOURCES})
target_include_directories(tavrin_engine PUBLIC src)
target_include_directories(tavrin_engine SYSTEM PUBLIC ${TAVRIN_WEB_HEADERS})
target_compile_options(tavrin_engine PUBLIC ${TAVRIN_WEB_COMPILE_OPTIONS})
target_link_libraries(tavrin_engine
  PUBLIC SDL2::SDL2-static
  PRIVATE SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
          OpenSSL::Crypto libzip::zip)
tavrin_source_warnings(tavrin_engine)

file(GLOB_RECURSE TAVRIN_GAME_SOURCES CONFIGURE_DEPENDS ${TAVRIN_GAME_SOURCE_GLOBS})
add_library(tavrin_game STATIC ${TAVRIN_GAME_SOURCES})
target_link_libraries(tavrin_game PUBLIC tavrin_engine)
tavrin_source_warnings(tavrin_game)

set(TAVRIN_WEB_PAGE ${CMAKE_SOURCE_DIR}/src/engine/web/page)
add_executable(tavrin src/app/main.cpp)
target_link_libraries(tavrin PRIVATE tavrin_game)
# The page hands the game its data and names no installed files: --help's guide is the docs'.
target_compile_definitions(tavrin PRIVATE TAVRIN_VERSION="${PROJECT_VERSION}"
                                          TAVRIN_INSTALLED_DATA="tavrin-data.zip"
                                          TAVRIN_INSTALLED_GUIDE="docs/scripting.md")
tavrin_source_warnings(tavrin)
target_link_options(tavrin PRIVATE
  -fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1 -lidbfs.js --pre-js ${TAVRIN_WEB_PAGE}/storage.js
  # SDL's audio calls these from its JavaScript; their names start with a $ that no shell keeps.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TAVRIN_WEB_PAGE}/library-functions.json
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']")
set_target_properties(tavrin PROPERTIES SUFFIX .js LINK_DEPENDS ${TAVRIN_WEB_PAGE}/storage.js)
