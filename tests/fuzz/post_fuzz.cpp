// A newsfeed post as the server hands it over: its members and its content are other players'.

#include "engine/base/json.h"
#include "fuzz/fuzz_target.h"
#include "hub/newsfeed/newsfeed_post_model.h"

using namespace Engine;
using namespace Backend;

namespace {

// The content is JSON text inside a JSON string, so it is read in a second step. The examples give
// the type both by name and by number.
std::vector<Bytes> PostExamples() {
    return {
        ToBytes(R"({"postId":"12","userName":"bluefox1","brand":"VRNA","contentType":"Status",)"
                R"("content":"{\"text\":\"Look at <b>this</b> [0042]!\"}","likeCount":"3",)"
                R"("postedDate":1781510400000,"circleId":"7","circleName":"Book Owls"})"),
        ToBytes(R"({"postId":"13","contentType":4,"content":)"
                R"("{\"Question\":\"Best fruit?\",\"Answers\":[\"apple\",\"pear\",\"plum\"]}"})"),
        ToBytes(R"({"postId":"14","parentId":"12","contentType":"Comic","content":)"
                R"("{\"name\":\"Picnic\",\"panels\":[{\"backgroundAssetKey\":\"park\"}]}"})"),
        ToBytes(R"({"postId":"15","contentType":"Video","content":)"
                R"("{\"content\":\"https://example.invalid/v.mp4\"}","pinned":"true"})"),
    };
}

}

LUMTREE_FUZZ_TARGET(post, PostExamples) {
    // Declared outside the try so that only the reading is forgiven. Whatever MakePost or the
    // getters throw afterwards leaves the target as a failure.
    PostResponseModel record;
    try {
        record = PostResponseModel::ParseJson(Json::Parse(ViewAsText(data)));
    } catch (const JsonError&) {
        return;
    } catch (const std::invalid_argument&) {
        // The standard number parsers throw this for text that is no number, and out_of_range for
        // one too large.
        return;
    } catch (const std::out_of_range&) {
        return;
    }
    const Hub::NewsfeedPostModel::Pointer post = Hub::MakePost(record);
    // Both are asked of every post, whatever its type says.
    post->GetContent();
    post->GetPoll();
}
