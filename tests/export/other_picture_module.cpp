// SPDX-License-Identifier: GPL-3.0-or-later
// Picture modules that are not the tool's own, for the tool's check of the module it loads:
// one built with another layout of the request (FVL_OTHER_LAYOUT), one of another commit
// (FVL_OTHER_COMMIT), and one of this build whose entry gives nothing.

#include "pictures.h"

#include <QtGlobal>

#include <string>

namespace {

// The request as a build with one field more would lay it out.
struct WiderRequest {
    PictureRequest request;
    double added;
};

} // namespace

extern "C" Q_DECL_EXPORT const char* fauvelinPictureModuleIdentity() {
#if defined(FVL_OTHER_LAYOUT)
    static const std::string identity =
        pictureModuleIdentity(FAUVELIN_BUILD_ID, {.request = sizeof(WiderRequest)});
#elif defined(FVL_OTHER_COMMIT)
    static const std::string identity =
        pictureModuleIdentity("0123456789abcdef0123456789abcdef01234567");
#else
    static const std::string identity = pictureModuleIdentity();
#endif
    return identity.c_str();
}

extern "C" Q_DECL_EXPORT const PictureModule* fauvelinPictureModule() {
    return nullptr;
}
