// A save file as it lies on the disk, where a cut write or another program may have left anything.

#include "core/save/vyx_save_file.h"
#include "fuzz/fuzz_target.h"

using namespace Engine;
using namespace Core;

namespace {

std::vector<Bytes> SaveFileExamples() {
    vyxSaveFile save{std::string(vyxSaveFile::DefaultFileName)};
    save.Set("Tokens", Value(int32_t(250)));
    save.Set("LastPlayed", Value(int64_t(638000000000000000)));
    save.Set("Nickname", Value("bluefox1"));
    save.Set("Volume", Value(0.75f));
    save.Set("Ratio", Value(0.125));
    save.Set("Seen", Value(true));
    save.Set("Picture", Value(Bytes{1, 2, 3, 250}));
    save.Set("Medals", Value(ValueMap{{"MedalProgress_FIRST_SLIDE", Value(int32_t(3))},
                                      {"MedalName_FIRST_SLIDE", Value(true)}}));
    save.Set("Sizes", Value::FloatMap(ValueMap{{"hat", Value(1.5f)}, {"shoes", Value(0.5f)}}));
    save.Set("Visited", Value(ValueList{Value("MAIN_island"), Value("HOME_island")}));
    return {save.Serialize(), vyxSaveFile("empty").Serialize()};
}

}

LUMTREE_FUZZ_TARGET(save_file, SaveFileExamples) {
    try {
        const vyxSaveFile save = vyxSaveFile::Deserialize(data);
        // Whatever was read must be storable again.
        vyxSaveFile::Deserialize(save.Serialize());
    } catch (const std::runtime_error&) {
    }
}
