# The libraries we build on. All come from the system: see scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)

find_library(FMT_LIBRARY fmt REQUIRED)
find_program(FLATC flatc REQUIRED)
foreach(header asio.hpp CLI/CLI.hpp flatbuffers/flatbuffers.h glm/glm.hpp nlohmann/json.hpp)
    string(MAKE_C_IDENTIFIER ${header} name)
    find_path(HEADER_${name} ${header} REQUIRED)
endforeach()

# Makes the checks inside FlatBuffers throw. Set for all targets, so that its inline code is the same everywhere.
add_compile_definitions(FLATBUFFERS_ASSERT=SAVE_RECORD_CHECK FLATBUFFERS_ASSERT_INCLUDE="Logic/save/SaveRecordCheck.h")

pkg_check_modules(ENGINE_LIBS REQUIRED
    sdl2 SDL2_image glesv2 freetype2 harfbuzz openal vorbisfile pugixml libcurl)

# Play for the look, DejaVu for the letters that it lacks, and Symbola for the emoji and symbols that players type.
foreach(font Play-Regular Play-Bold DejaVuSans DejaVuSans-Bold Symbola_hint)
    string(MAKE_C_IDENTIFIER ${font} name)
    string(TOUPPER ${name} name)
    find_file(FONT_${name} ${font}.ttf REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/play truetype/fonts-play truetype/dejavu truetype/ancient-scripts TTF)
endforeach()
