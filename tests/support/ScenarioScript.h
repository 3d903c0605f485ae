#pragma once
#include <algorithm>
#include <string>
#include <vector>

// Pieces of the input scripts the scenario tests hand to GameRun, and the searches they run on
// what a run reported.
namespace testing_support {

// Taps the object, then waits `settle` seconds.
inline std::string Tap(const std::string& path, const char* settle = "0.5") {
    return "tap-object " + path + "\nwait " + settle + "\n";
}

// One check of the script language, e.g. Expect("expect-active", "Canvas/Finger").
inline std::string Expect(const char* what, const std::string& path) {
    return std::string(what) + " " + path + "\n";
}

inline std::string LevelName(int level) {
    return "Level" + std::to_string(level);
}

// The first tap on a level's box opens it; the taps after it release the items.
inline std::string OpenBox(int level) {
    return "tap-object " + LevelName(level) + "/Box\nwait 1\n";
}

// Releases the next item of `level` and drags it onto its own place, then waits `settle` seconds.
inline std::string ReleaseAndPlace(int level, const std::string& item, const char* settle = "0.3") {
    const std::string name = LevelName(level);
    return OpenBox(level) + "drag-object " + item + " " + name + "/Places/" + item + "\nwait " + settle +
           "\n";
}

// Opens the box, then releases each item in turn and drags it home.
inline std::string PlaceAll(int level, const std::vector<std::string>& items, const char* settle = "0.3") {
    std::string script = OpenBox(level);
    for (const auto& item : items)
        script += ReleaseAndPlace(level, item, settle);
    return script;
}

// A new player owns no freeze, so a level offers one a second in.
inline const std::string OfferOpen = "wait-scene Game 30\nwait 1.5\n";
// ... and the player closes the offer.
inline const std::string NewPlayerStart = OfferOpen + "tap-object Canvas/PurchaseScreen/Panel/Close\n";

// Level 1's tutorial holds the box after five items until its magnet lesson: the first click on
// the magnet opens the purchase screen (gold topped up to 400), the second uses the magnet bought,
// which carries the last item home in about `settle` seconds.
inline std::string MagnetLesson(const char* settle) {
    return "tap-object Canvas/MainScreen/Boosters/Magnet\nwait 0.5\n"
           "tap-object Canvas/PurchaseScreen/Panel/Buy\nwait 0.5\n"
           "tap-object Canvas/MainScreen/Boosters/Magnet\nwait " +
           std::string(settle) + "\n";
}

template <class T> bool Contains(const std::vector<T>& lines, const T& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether `wanted` appears in `lines` in this order (other lines may come between).
template <class T> bool InOrder(const std::vector<T>& lines, const std::vector<T>& wanted) {
    auto at = lines.begin();
    for (const auto& w : wanted) {
        at = std::find(at, lines.end(), w);
        if (at == lines.end())
            return false;
        ++at;
    }
    return true;
}

} // namespace testing_support
