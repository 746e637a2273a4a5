// Replies of the web services and records stored as JSON text.

#include "engine/base/json.h"
#include "fuzz/fuzz_target.h"

using namespace Engine;

namespace {

std::vector<Bytes> JsonExamples() {
    return {
        ToBytes(
            R"({"userName":"bluefox1","tokens":250,"ratio":0.5,"big":9007199254740993,)"
            R"("list":[1,2.5,"three",null,true,{"deep":[[]]}],"text":"caf\u00e9 \ud83c\udf4e"})"),
        ToBytes(R"([{"id":1,"score":-12},{"id":2,"score":1e300}])"),
        ToBytes(R"("just text")"),
    };
}

}

LUMTREE_FUZZ_TARGET(json, JsonExamples) {
    const std::optional<Value> value = Json::TryParse(ViewAsText(data));
    if (!value)
        return;
    // What was read must be written and read again.
    if (!Json::TryParse(Json::Write(*value)))
        abort();
}
