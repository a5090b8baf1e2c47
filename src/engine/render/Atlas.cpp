/*
 * Caches pictures and glyphs as texture regions, rasterising what is missing. A picture that lacks
 * the wanted width is either rasterised on the spot or handed to a background job, while the
 * nearest stored width is drawn; a later BeginFrame stores the job's result. Small bitmaps go to
 * shared pages, large ones to a texture of their own. BeginFrame has to run before the first
 * picture is fetched, because it sets the size limit, which starts at 0. Rasters are dropped only
 * there, which keeps returned references good for the frame.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/Picture.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/text/Font.h"

namespace engine {
namespace {

// Sizes come in steps, so that zooming does not rasterise anew in every frame. A picture is then never magnified, and
// never reduced so far that bilinear filtering would shimmer.
constexpr float kStepsPerOctave = 2;
constexpr float kStepTolerance = 0.02f;
constexpr int kSmallestWidth = 4;
constexpr int kLeastSizeLimit = 1024;
constexpr int kGreatestSizeLimit = 2048;

/// A larger picture than this share of the size limit would spend a whole shelf on itself.
constexpr int kSharedSideDivisor = 4;
constexpr int kSmallestTiledSide = 192;
constexpr int kWidestImmediateResize = 128;
/// A backdrop would take several frames' time, so a coarse copy stands in for it during those.
constexpr int kWidestImmediateFirstUse = 600;
constexpr int kStandInWidth = 256;
constexpr size_t kMostJobs = 2;

// What may gather, in squares of the size limit: a small window needs far less than a large one.
constexpr int64_t kSharedPageBudget = 5;
constexpr int64_t kOwnPageBudget = 2;
constexpr int64_t kIdleFrames = 30;

// Also runs on job threads, so it must not touch the atlas or the graphics device.
Bitmap Rasterise(const Picture& picture, int width, Filter filter) {
    Bitmap bitmap = picture.Rasterise(width);
    if (filter == Filter::Silhouette) {
        // All four channels take the alpha, which is white in premultiplied form.
        std::ranges::for_each(bitmap.Pixels, [](Pixel& pixel) { pixel = Pixel(pixel.a); });
    } else if (filter == Filter::Greyscale) {
        for (Pixel& pixel : bitmap.Pixels) {
            pixel = Pixel(glm::u8vec3(glm::dot(Vec3(pixel), kBrightnessWeights)), pixel.a);
        }
    }
    return bitmap;
}

bool IsEmpty(const Bitmap& bitmap, glm::ivec2 min, glm::ivec2 max) {
    for (int y = min.y; y < max.y; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        if (std::any_of(row + min.x, row + max.x, [](const Pixel& pixel) { return pixel.a != 0; })) {
            return false;
        }
    }
    return true;
}

/// A software renderer takes as long over a clear pixel as over any other, so it pays to leave empty tiles out.
std::vector<glm::u8vec2> FindCoveredTiles(const Bitmap& bitmap) {
    constexpr int kTiles = AtlasRegion::kTilesPerSide;
    // That is 192 of 256 tiles. Beyond it the list is cleared, and the picture counts as one
    // without tiles.
    constexpr size_t kMostWorthListing = kTiles * kTiles * 3 / 4;
    constexpr int kFilterReach = 2;
    std::vector<glm::u8vec2> tiles;
    if (std::min(bitmap.Size.x, bitmap.Size.y) < kSmallestTiledSide) {
        return tiles;
    }
    for (glm::ivec2 tile(0); tile.y < kTiles; ++tile.y) {
        for (tile.x = 0; tile.x < kTiles; ++tile.x) {
            // The margin keeps a tile whose neighbour has pixels at the shared edge, since
            // filtering carries them across. For a width of 200, tile 1 spans 12 to 25 and is
            // searched from 10 to 27.
            const glm::ivec2 min = glm::max(tile * bitmap.Size / kTiles - kFilterReach, 0);
            const glm::ivec2 max = glm::min((tile + 1) * bitmap.Size / kTiles + kFilterReach, bitmap.Size);
            if (!IsEmpty(bitmap, min, max)) {
                tiles.emplace_back(tile);
            }
        }
    }
    if (tiles.size() > kMostWorthListing) {
        tiles.clear();
    }
    return tiles;
}

int64_t PixelCount(const Texture& texture) {
    return int64_t{texture.Size().x} * texture.Size().y;
}

} // namespace

size_t Atlas::GlyphHash::operator()(const GlyphKey& key) const {
    return std::hash<const Font*>()(key.Face) ^ (size_t{key.SizeAndPhase} << 20) ^ key.Index;
}

Atlas::Atlas() {
    Reset();
}

// The futures come from std::async, so destroying the jobs waits for those still running.
Atlas::~Atlas() = default;

void Atlas::BeginFrame(glm::ivec2 targetSize, Resizing resizing) {
    ++m_frame;
    m_resizing = resizing;
    const auto targetSide = static_cast<unsigned>(std::max(targetSize.x, targetSize.y));
    // The longer side is rounded up to a power of two and clamped: 800 gives 1024, 1920 gives
    // 2048, and 3840 is held at 2048.
    m_longestSide = std::clamp(static_cast<int>(std::bit_ceil(targetSide)), kLeastSizeLimit, kGreatestSizeLimit);

    const int64_t square = int64_t{m_longestSide} * m_longestSide;
    // At a limit of 1024 the budget is 5,242,880 pixels, which the first page and three later ones
    // exceed.
    if (m_pages.PixelCount() > kSharedPageBudget * square) {
        Reset();
    } else if (m_ownPagePixels > kOwnPageBudget * square) {
        DropIdleRasters();
    }
    // Comes after the clean-up, so that a Reset in the same frame cannot discard fresh results.
    // The wait of zero seconds merely polls and does not hold up the frame.
    std::erase_if(m_jobs, [this](Job& job) {
        const bool isDone = job.Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (isDone) {
            Store(*job.Source, job.Filter, job.Result.get());
        }
        return isDone;
    });
}

const AtlasRegion& Atlas::Get(const Picture& picture, float pixelsPerUnit, Filter filter) {
    const int width = WidthFor(picture, pixelsPerUnit);
    Raster* raster = Nearest(picture, width, filter);
    if (!raster && m_resizing == Resizing::InBackground && width > kWidestImmediateFirstUse) {
        raster = &Store(picture, filter, Rasterise(picture, kStandInWidth, filter));
    }
    if (!raster || raster->Width != width) {
        if (raster && m_resizing == Resizing::InBackground && width > kWidestImmediateResize) {
            StartJob(picture, width, filter);
        } else {
            raster = &Store(picture, filter, Rasterise(picture, width, filter));
        }
    }
    raster->LastUsed = m_frame;
    return raster->Region;
}

const Atlas::Glyph& Atlas::Get(const Font& font, uint32_t glyph, float pixelSize, int phase) {
    constexpr float kSizesPerPixel = 16;
    const auto size = static_cast<uint32_t>(pixelSize * kSizesPerPixel);
    // Sizes are cut to sixteenths of a pixel, and those that fall together share the first one's
    // image. Size 12.5 with phase 2 gives 200 * 3 + 2 = 602. The phase must stay below
    // kGlyphPhases, or it would run into the next size's keys.
    const auto [entry, isNew] = m_glyphs.try_emplace({&font, glyph, size * kGlyphPhases + phase});
    if (isNew) {
        const Font::GlyphImage image = font.Rasterise(glyph, pixelSize, static_cast<float>(phase) / kGlyphPhases);
        // A blank glyph keeps its entry without a page, so it is not rasterised again.
        if (!image.Pixels.Pixels.empty()) {
            entry->second = {m_pages.Add(image.Pixels, AtlasPages::Border::Clear),
                             Rect::FromCorners(image.Bearing, image.Bearing + image.Pixels.Size)};
        }
    }
    return entry->second;
}

int Atlas::WidthFor(const Picture& picture, float pixelsPerUnit) const {
    const Vec2 size = picture.Size();
    // Rounds the scale up to the next half octave: 1.2 becomes 1.41, so 100 units get 141 pixels.
    // The tolerance keeps a scale a hair above a step, such as 1.005, from jumping to the next
    // one.
    const float step = std::ceil(std::log2(pixelsPerUnit) * kStepsPerOctave - kStepTolerance);
    const float largestScale = static_cast<float>(m_longestSide) / std::max(size.x, size.y);
    const float scale = std::min(largestScale, std::exp2(step / kStepsPerOctave));
    return std::max(static_cast<int>(std::lround(size.x * scale)), kSmallestWidth);
}

// Null if nothing is stored with that filter. Of two equally near widths, the one stored first
// wins.
Atlas::Raster* Atlas::Nearest(const Picture& picture, int width, Filter filter) {
    Raster* nearest = nullptr;
    for (Raster& raster : m_rasters[&picture]) {
        if (raster.Filter == filter &&
            (!nearest || std::abs(raster.Width - width) < std::abs(nearest->Width - width))) {
            nearest = &raster;
        }
    }
    return nearest;
}

Atlas::Raster& Atlas::Store(const Picture& picture, Filter filter, const Bitmap& bitmap) {
    Raster raster{bitmap.Size.x, filter};
    // At the greatest limit this admits 512 pixels. With its border that is 514, which rounds up
    // to a shelf of 520, exactly the height of a later page.
    if (std::max(bitmap.Size.x, bitmap.Size.y) <= m_longestSide / kSharedSideDivisor) {
        raster.Region = m_pages.Add(bitmap, AtlasPages::Border::Repeated);
    } else {
        raster.OwnPage = std::make_unique<Texture>(bitmap.Size);
        raster.OwnPage->Write({0, 0}, bitmap);
        raster.Region = {raster.OwnPage.get(), {0, 0, 1, 1}};
        m_ownPagePixels += PixelCount(*raster.OwnPage);
    }

    // The drawing ends somewhere within the bitmap's lowest row.
    Rect& uv = raster.Region.Uv;
    // A picture of 200 by 91 units at width 100 fills 45.5 rows. In a bitmap of 46, the lowest 0.5
    // / 46 of the region is cut off, or the drawing would look slightly squashed.
    const float drawnRows = static_cast<float>(bitmap.Size.x) * picture.Size().y / picture.Size().x;
    const float unused = uv.height * (1 - drawnRows / static_cast<float>(bitmap.Size.y));
    uv.y += unused;
    uv.height -= unused;

    raster.Region.CoveredTiles = FindCoveredTiles(bitmap);
    raster.LastUsed = m_frame;
    // A list does not move its elements, so references to earlier rasters survive this.
    return m_rasters[&picture].emplace_back(std::move(raster));
}

// One job per picture, whatever its width or filter. A refused request is not queued; the next Get
// asks again. The picture is passed by reference and must outlive its job.
void Atlas::StartJob(const Picture& picture, int width, Filter filter) {
    if (m_jobs.size() < kMostJobs && std::ranges::count(m_jobs, &picture, &Job::Source) == 0) {
        m_jobs.push_back(
            {&picture, filter, std::async(std::launch::async, Rasterise, std::cref(picture), width, filter)});
    }
}

void Atlas::DropIdleRasters() {
    for (auto& [picture, rasters] : m_rasters) {
        std::erase_if(rasters, [this](const Raster& raster) {
            const bool isIdle = raster.OwnPage && m_frame - raster.LastUsed > kIdleFrames;
            // The count must be taken here, while the texture still exists.
            m_ownPagePixels -= isIdle ? PixelCount(*raster.OwnPage) : 0;
            return isIdle;
        });
    }
}

/// Shelves cannot give back single places, so when they have grown too many, all start again with what is on screen.
void Atlas::Reset() {
    for (auto& [picture, rasters] : m_rasters) {
        // These regions point into pages that are about to be emptied; rasters with their own page
        // stay usable.
        std::erase_if(rasters, [](const Raster& raster) { return !raster.OwnPage; });
    }
    m_glyphs.clear();
    m_pages.Clear();

    // The white pixel lost its place with the rest, so it is added anew.
    Bitmap white({1, 1});
    white.At(0, 0) = Pixel(255);
    m_white = m_pages.Add(white, AtlasPages::Border::Repeated);
}

} // namespace engine
