#pragma once

#include "app/scenes/map/SceneryLists.h"
#include "platform/scene/Node.h"

#include <vector>

namespace quillomo {

struct Services;

/// The layers behind the levels, each of which follows the scroll at its own pace.
class MapScenery : public Node {
public:
    /// The newer map adds one piece to each layer in a step; the older one has them all at once.
    MapScenery(Services& services, MapKind kind, float scrollRange);

    void follow(float scrollPosition);

private:
    struct Layer {
        Node* node;
        /// How far it moves for each point that the levels move.
        float ratio;
        SceneryList pieces;
        std::size_t built = 0;
    };

    Node& addLayer(float ratio, SceneryList pieces = {});
    void addSky(Node& layer, float bandHeight);
    void addSeasonLight(Node& layer);
    void addFloor(Node& layer);
    /// False once nothing was left.
    bool addNextPieces();

    Services& services_;
    std::vector<Layer> layers_;
    TaskHandle building_;
};

} // namespace quillomo
