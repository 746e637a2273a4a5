// Selfies and comic pictures. A picture's name cannot be guessed, and is all it takes to fetch it.

#include "services/web/accounts/secrets.h"
#include "services/web/routes.h"

namespace Services {

namespace {

// The eight bytes that open every PNG file.
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
// 8 << 20 is 8,388,608 bytes, or 8 MiB.
constexpr size_t MaxPictureBytes = 8 << 20;
constexpr int MaxPicturesPerPlayer = 500;
constexpr size_t NameBytes = 16;

Reply ListPictures(ApiCall& call) {
    // The stored name already begins with "pictures/", the path that GetPicture serves, so the
    // base address and the name together make the full address.
    return call.Db().Rows("SELECT name AS fileName, ?2 || name AS url, ?3 AS userName "
                          "FROM pictures WHERE account = ?1 ORDER BY rowid",
                          {call.caller.id, call.GetBaseUrl(), call.caller.name});
}

Reply UploadPicture(ApiCall& call) {
    const FormPart* picture = call.FindPart("picture");
    // A missing part is null, so the pointer must be tested before its content is looked at.
    Require(picture && picture->content.starts_with(PngSignature), Status::Unprocessable,
            "The part picture must hold a PNG image.");
    Require(picture->content.size() <= MaxPictureBytes, Status::TooLarge,
            "The picture is too large.");
    const Value held =
        call.Db().Scalar("SELECT count(*) FROM pictures WHERE account = ?", {call.caller.id});
    // With 499 pictures held one more is accepted; with 500 it is refused.
    Require(held.AsInt() < MaxPicturesPerPlayer, Status::Conflict, "Your album is full.");

    const std::string name = fmt::format("pictures/{}.png", RandomHex(NameBytes));
    call.Db().Execute("INSERT INTO pictures VALUES (?, ?, ?, ?)",
                      {name, call.caller.id, ReadNumber(call.Header("picturetype"), "pictureType"),
                       ToBytes(picture->content)});
    // The caller gets the name with its "pictures/" prefix, the same form that ListPictures
    // returns and DeletePicture expects.
    return Reply::PlainText(name);
}

Reply DeletePicture(ApiCall& call) {
    // The account is part of the condition, so another player's picture is left alone and gives
    // the same 404 as a name that does not exist.
    const int deleted = call.Db().Execute("DELETE FROM pictures WHERE name = ? AND account = ?",
                                          {call.Path("name"), call.caller.id});
    Require(deleted > 0, Status::NotFound, "You have no picture of that name.");
    return Reply::Done();
}

Reply GetPicture(ApiCall& call) {
    // The route's {file} lacks the "pictures/" prefix, so the query puts it back before comparing.
    const Value png = call.Db().Scalar("SELECT png FROM pictures WHERE name = 'pictures/' || ?",
                                       {call.Path("file")});
    // Scalar gives null when there is no such row, and null is not bytes.
    Require(png.IsBytes(), Status::NotFound, "There is no such picture.");
    return {ToText(png.AsBytes()), "image/png"};
}

}

Routes PictureRoutes() {
    return {
        {"GET", "api/v1/newsfeed/pictures", Access::Account, ListPictures},
        {"POST", "api/v1/newsfeed/pictures", Access::Player, UploadPicture},
        {"DELETE", "api/v1/newsfeed/pictures/{name...}", Access::Account, DeletePicture},
        {"GET", "pictures/{file}", Access::Anyone, GetPicture},
    };
}

}
