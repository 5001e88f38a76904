# The game built to WebAssembly with emscripten (tools/web.sh configures it
# so). The libraries are the desktop's; only the front end differs: the
# page's canvas, pointer and Web Audio through src/platform/web/.
#
#   GROVEWARDEN_WEB_BOX2D   Box2D's source folder, built for the browser in
#                           GROVEWARDEN_WEB_BOX2D_LIB (its libbox2d.a)

set(GROVEWARDEN_WINDOW OFF CACHE BOOL "" FORCE)
set(GROVEWARDEN_TESTS OFF CACHE BOOL "" FORCE)
set(GROVEWARDEN_BENCH OFF CACHE BOOL "" FORCE)
# Content errors and save failures travel as exceptions; the browser build
# keeps emscripten's catching of them, off by default.
add_compile_options(-fexceptions)
# Clang's word on typeid of a call, which GCC (the desktop's compiler) has no
# counterpart of; the calls are meant.
add_compile_options(-Wno-potentially-evaluated-expression)
add_link_options(-fexceptions)
# What the C++ library of Debian's emscripten (3.1.6) lacks of C++20 and
# the game uses: <coroutine>, std::bit_cast, the floating-point <charconv>.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/src/platform/web/libcxx)
# No threads in the page (no -pthread, so the page needs no cross-origin
# isolation): work that the desktop may hand to a thread of its own, such as
# writing the save, must be done at once where this is defined.
add_compile_definitions(GROVEWARDEN_NO_THREADS=1)
# Inside the page's file system the content sits at the root.
set(GROVEWARDEN_CONTENT_PATH /content)

# The header-only libraries from Debian's packages, seen through a folder of
# their own: -I/usr/include would bring the system's C headers in front of
# emscripten's.
set(gw_web_headers ${PROJECT_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${gw_web_headers})
foreach(dir nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run tools/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${gw_web_headers}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${gw_web_headers})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE ${gw_web_headers})

if(NOT EXISTS ${GROVEWARDEN_WEB_BOX2D_LIB})
  message(FATAL_ERROR "no Box2D built for the browser at GROVEWARDEN_WEB_BOX2D_LIB "
                      "(${GROVEWARDEN_WEB_BOX2D_LIB}): build with tools/web.sh")
endif()
add_library(box2d::box2d STATIC IMPORTED)
set_target_properties(box2d::box2d PROPERTIES
  IMPORTED_LOCATION ${GROVEWARDEN_WEB_BOX2D_LIB}
  INTERFACE_INCLUDE_DIRECTORIES ${GROVEWARDEN_WEB_BOX2D}/include)

# The program of the page: grovewarden.js, .wasm and .data (the content, in
# the page's file system at /content, where the game checks its files and
# the page takes its pictures and sounds from).
function(gw_web_site)
  add_subdirectory(${PROJECT_SOURCE_DIR}/src/platform/web ${PROJECT_BINARY_DIR}/platform_web)
  gw_sources(web_sources app/web)
  add_executable(grovewarden ${web_sources})
  set_target_properties(grovewarden PROPERTIES SUFFIX ".js")
  target_link_libraries(grovewarden PRIVATE gw_app gw_platform_web)
  target_link_options(grovewarden PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXIT_RUNTIME=0
    -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=[FS,callMain,UTF8ToString]
    -lidbfs.js
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content")
  set_property(TARGET grovewarden APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/content)
endfunction()
