#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

class ClientProjectile;

/// The idle projectile views of one level, by the name of their model, so that a shot seldom has to build one.
class ClientProjectileCache {
public:
    ClientProjectileCache();

    /// The view of that model that was freed last, or else a new one.
    engine::Handle<engine::Node> Allocate(const std::string& modelName);
    void Free(ClientProjectile& projectile);
    /// Forgets the views, which go with the level's root.
    void Clear() { Cache.clear(); }

private:
    std::unordered_map<std::string, std::vector<engine::Handle<ClientProjectile>>> Cache;
};
