/*
 * Checks a level template by comparing two lists of names, the items in the box and the places in
 * the place container. Validate collects both lists, refuses a name held twice within either, then
 * tests each list against the other. Every failure goes through Fail, which throws at once, so
 * only the first problem found is reported.
 */
#include "game/Levels/LevelTemplateValidator.h"

#include <map>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/Item.h"
#include "game/Game/ItemPlace.h"
#include "game/Game/ItemsPlaceConteiner.h"
#include "game/Levels/Level.h"

namespace game {

namespace {

// The name serves for matching, the path only for pointing at the object in an error.
struct Named {
    std::string name;
    std::string path;
};

// Being noreturn, it lets the collectors use a pointer right after its null check without a return
// in between.
[[noreturn]] void Fail(const std::string& file, const std::string& object, const std::string& what) {
    throw engine::DataError(file + ": object '" + object + "': " + what);
}

std::vector<Named> CollectItems(const Level& level, const std::string& file) {
    const game::BoxConteiner* box = level.BoxConteiner();
    if (box == nullptr)
        Fail(file, level.Owner().Path(), "field '_boxConteiner' names no BoxConteiner");
    const engine::Transform* conteiner = box->ItemsConteiner();
    if (conteiner == nullptr)
        Fail(file, box->Owner().Path(), "field '_itemsConteiner' of BoxConteiner is not set");
    if (conteiner->ChildCount() == 0)
        Fail(file, conteiner->Owner().Path(), "the box holds no item");
    std::vector<Named> items;
    for (std::size_t i = 0; i < conteiner->ChildCount(); ++i) {
        const engine::GameObject& child = conteiner->GetChild(i)->Owner();
        // Stricter than for places: any child without an Item is an error here, while
        // CollectPlaces passes over children without an ItemPlace, just as
        // ItemsPlaceConteiner::Initialize does in play.
        if (child.GetComponent<Item>() == nullptr)
            Fail(file, child.Path(), "a child of the box's item container carries no Item");
        items.push_back({child.Name(), child.Path()});
    }
    return items;
}

std::vector<Named> CollectPlaces(const Level& level, const std::string& file) {
    const game::ItemsPlaceConteiner* places = level.ItemsPlaceConteiner();
    if (places == nullptr)
        Fail(file, level.Owner().Path(), "field '_itemsPlaceConteiner' names no ItemsPlaceConteiner");
    std::vector<Named> found;
    const engine::GameObject& owner = places->Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        const engine::GameObject& child = *owner.Child(i);
        if (child.GetComponent<ItemPlace>() != nullptr)
            found.push_back({child.Name(), child.Path()});
    }
    return found;
}

// Name -> path of its first holder; a second holder of a name is an error.
std::map<std::string, std::string> Unique(const std::vector<Named>& all, const std::string& file,
                                          const char* kind) {
    std::map<std::string, std::string> byName;
    // A failed emplace leaves the first entry untouched, so byName still gives the first holder's
    // path for the message. With "cup" at A/cup and again at B/cup, the error is raised for B/cup
    // and names A/cup as the first.
    for (const Named& n : all)
        if (!byName.emplace(n.name, n.path).second)
            Fail(file, n.path,
                 std::string(kind) + " name '" + n.name + "' is used twice (first by '" + byName[n.name] +
                     "')");
    return byName;
}

} // namespace

void LevelTemplateValidator::Validate(const Level& level, const std::string& file) {
    // Only a template with neither container leaves here. With just one of them set, the collector
    // of the other fails with its missing field.
    if (!level.BoxConteiner() && !level.ItemsPlaceConteiner())
        return;
    const std::vector<Named> items = CollectItems(level, file);
    const std::vector<Named> places = CollectPlaces(level, file);
    // Names are the matching keys of play: one item and one place per name.
    const std::map<std::string, std::string> itemNames = Unique(items, file, "item");
    const std::map<std::string, std::string> placeNames = Unique(places, file, "place");
    // Names are unique in both lists by now, so these two passes together prove a one-to-one
    // match. Items {cup, key} with places {cup, hat} fail here at key; items {cup} with places
    // {cup, hat} pass this loop and fail in the next at hat.
    for (const Named& item : items)
        if (!placeNames.contains(item.name))
            Fail(file, item.path, "item '" + item.name + "' has no place of its name");
    for (const Named& place : places)
        if (!itemNames.contains(place.name))
            Fail(file, place.path, "place '" + place.name + "' has no item of its name");
}

} // namespace game
