/*
 * Looks up pictures by name among SVG files and rasterises them on request. Loading reads no more
 * than the size; pixels are made only by Rasterise, from the file again. TryFind keeps the result
 * for each name until the program ends, so pointers to pictures stay valid and changes to a file's
 * size go unnoticed. Find adds a warning for a missing picture, and ParseField throws instead.
 */
#include "engine/render/Picture.h"

#include <map>
#include <set>
#include <sstream>

#include <SDL_image.h>
#include <pugixml.hpp>

#include "engine/platform/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Vec2 ReadSize(const std::filesystem::path& file) {
    pugi::xml_document document;
    document.load_file(file.c_str(), pugi::parse_minimal);
    const pugi::xml_node svg = document.child("svg");
    Vec2 origin{};
    Vec2 size(svg.attribute("width").as_float(), svg.attribute("height").as_float());
    // The view box wins over width and height. If it is absent, reading fails at once and leaves
    // them as they are.
    std::istringstream(svg.attribute("viewBox").value()) >> origin.x >> origin.y >> size.x >> size.y;
    return size;
}

Pixel Premultiply(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 201 at an alpha of 128 becomes 101, not 100.
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

} // namespace

const Picture* Picture::Find(std::string_view name) {
    static std::set<std::string, std::less<>> reported;
    const Picture* picture = TryFind(name);
    // The set limits the warning to one for each name, and an empty name is no error.
    if (!picture && !name.empty() && reported.emplace(name).second) {
        LogWarning("Missing picture {}", name);
    }
    return picture;
}

const Picture* Picture::TryFind(std::string_view name) {
    static std::map<std::string, std::unique_ptr<Picture>, std::less<>> known;
    auto entry = known.find(name);
    if (entry == known.end()) {
        // Misses are stored as null, so they are not searched for again. Load may call TryFind for
        // a tint layer and insert into the map meanwhile, which leaves the iterators of a std::map
        // valid.
        entry = known.emplace(name, Load(name)).first;
    }
    return entry->second.get();
}

std::unique_ptr<Picture> Picture::Load(std::string_view name) {
    const auto file = Resources::Find("pictures", name, ".svg");
    const Vec2 size = file ? ReadSize(*file) : Vec2(0);
    if (!(size.x > 0 && size.y > 0)) {
        return nullptr;
    }
    auto picture = std::make_unique<Picture>();
    picture->m_name = name;
    picture->m_file = *file;
    picture->m_size = size;
    // Asks for a tint layer of the tint layer in turn, and ends at the first name without a usable
    // file.
    picture->m_tintLayer = TryFind(picture->m_name + ".tint");
    return picture;
}

Bitmap Picture::Rasterise(int width) const {
    // Rounds the height up: a picture of 300 by 200 at a width of 100 gets 67 rows.
    Bitmap bitmap({width, static_cast<int>(std::ceil(static_cast<float>(width) * m_size.y / m_size.x))});
    SDL_RWops* source = SDL_RWFromFile(m_file.c_str(), "rb");
    if (!source) {
        return bitmap;
    }
    const Surface surface(IMG_LoadSizedSVG_RW(source, width, 0), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) {
        return bitmap;
    }
    // The library rounds its size on its own, and may come out a pixel larger.
    const glm::ivec2 shared = glm::min(bitmap.Size, {surface->w, surface->h});
    for (int row = 0; row < shared.y; ++row) {
        const auto* from = reinterpret_cast<const Pixel*>(static_cast<char*>(surface->pixels) + row * surface->pitch);
        // The surface starts with the top row and the bitmap with the bottom one, so rows are
        // written in reverse.
        std::transform(from, from + shared.x, &bitmap.At(0, bitmap.Size.y - 1 - row), Premultiply);
    }
    return bitmap;
}

void ParseField(std::string_view text, const Picture*& picture) {
    picture = Picture::TryFind(text);
    if (!picture && !text.empty()) {
        throw FieldError("there is no picture \"" + std::string(text) + '"');
    }
}

} // namespace engine
