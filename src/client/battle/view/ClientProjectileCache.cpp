/*
 * Keeps switched-off projectile views in one stack for each model, so that Free puts a view on top
 * and Allocate takes it off again or builds a new one.
 */
#include "client/battle/view/ClientProjectileCache.h"

#include "client/battle/view/LevelAssets.h"
#include "client/battle/weapons/ClientProjectile.h"

namespace {
constexpr size_t kExpectedModels = 32;
constexpr size_t kExpectedViewsPerModel = 128;
} // namespace

ClientProjectileCache::ClientProjectileCache() {
    Cache.reserve(kExpectedModels);
}

engine::Handle<engine::Node> ClientProjectileCache::Allocate(const std::string& modelName) {
    const auto idle = Cache.find(modelName);
    if (idle == Cache.end() || idle->second.empty()) {
        return engine::Instantiate(LevelAssets::Current().ProjectilePrefab);
    }
    // The node is fetched before pop_back, which removes the handle it is reached through.
    engine::Node& view = idle->second.back()->GetNode();
    idle->second.pop_back();
    view.SetActive(true);
    return view;
}

void ClientProjectileCache::Free(ClientProjectile& projectile) {
    projectile.SetActive(false);
    auto& idle = Cache[projectile.GetModelName()];
    // Takes effect on the first view of a model; later calls find the room already there.
    idle.reserve(kExpectedViewsPerModel);
    idle.emplace_back(projectile);
}
