#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Builds a tree of objects, outside any scene, from a template or scene file.
class TemplateReader {
public:
    static Ref<SceneObject> ReadTemplate(AssetReader& asset);

    /// The scene's roots, as the children of one object.
    static Ref<SceneObject> ReadScene(AssetReader& asset);

    /// A template whose components point at its root holds itself. This ends those that nothing else holds.
    static void DestroyUnreferenced();

private:
    /// Fields wait until the whole tree stands, since they may point anywhere in it.
    struct Pending {
        const JsonNode* json;
        EngineObject* target;
        SceneObject* object;
        std::string place;
    };

    explicit TemplateReader(AssetReader& asset) : _asset(asset) {}

    Ref<SceneObject> NewObject(const JsonNode& json);
    void Build(const JsonNode& json, SceneObject& object, const std::string& path);
    void BuildComponents(const JsonNode& json, SceneObject& object, const std::string& path);
    void BuildChildren(const JsonNode& json, SceneObject& parent, const std::string& path);
    void Finish(const Ref<SceneObject>& root);

    AssetReader& _asset;
    std::vector<Pending> _pending;
};

}  // namespace Engine
