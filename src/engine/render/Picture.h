#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Geometry.h"

namespace engine {

struct Bitmap;

/// A drawing in assets/pictures. It has no pixels of its own: the atlas rasterises it at whatever size it is shown.
/// Pictures are never unloaded, so a pointer to one stays valid.
class Picture {
public:
    /// The picture "pictures/`name`.svg". Null for an empty name; null, and logged once, for a missing or broken file.
    static const Picture* Find(std::string_view name);
    /// As Find, for a picture that may well not exist: nothing is logged.
    static const Picture* TryFind(std::string_view name);

    const std::string& Name() const { return m_name; }
    /// In the drawing's own units.
    Vec2 Size() const { return m_size; }
    /// The companion "`name`.tint.svg", which is laid over this picture in the owner's colour; may be null.
    const Picture* TintLayer() const { return m_tintLayer; }

    /// Draws it `width` pixels wide, hanging from the bitmap's top edge: the lowest row may be only partly covered.
    /// Safe on any thread.
    Bitmap Rasterise(int width) const;

private:
    static std::unique_ptr<Picture> Load(std::string_view name);

    std::string m_name;
    std::filesystem::path m_file;
    Vec2 m_size{};
    const Picture* m_tintLayer = nullptr;
};

/// Lets a template name a picture. Throws when there is none of that name.
void ParseField(std::string_view text, const Picture*& picture);

} // namespace engine
