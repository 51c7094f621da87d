#include <cairo.h>
#include <librsvg/rsvg.h>

#include <array>
#include <memory>
#include <optional>

#include "bake_context.h"
#include "files.h"
#include "manifest.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr const char* ICON_SOURCE = "desktop/icon.svg";
constexpr const char* ICON_OUTPUT = "icon.png";
constexpr const char* PALETTE = "palette.css";
constexpr int ICON_SIDE = 256;  // pixels

/// The lettering that the game draws with, from the system's font packages, kept beside the drawings so that an
/// installed game needs nothing else.
struct FontSource {
    // Absolute path on the build machine; the file name at its end is kept in the output.
    const char* file;
    // Named in the refusal when the file cannot be read, so that the reader knows what to install.
    const char* package;
};
constexpr std::array FONTS{
    FontSource{"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", "fonts-quicksand"},
    FontSource{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    FontSource{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"},
};
constexpr const char* FONTS_FOLDER = "fonts";

/// The packages whose work the resources carry (the lettering, and the sound banks that the clips were played on),
/// whose notices travel with them.
constexpr std::array NOTICED_PACKAGES{"fonts-quicksand", "fonts-wqy-microhei", "fluid-soundfont-gm",
                                      "fluid-soundfont-gs"};
constexpr const char* NOTICES_FOLDER = "notices";
constexpr const char* PACKAGE_DOCS = "/usr/share/doc/";

/// Renders the icon's SVG, with the palette as its stylesheet, onto a square; an error text, empty on success.
std::string RenderIcon(const std::string& svg, const std::string& palette, const fs::path& output) {
    // librsvg fills this in on failure, and `fail` both quotes and frees it, so each failing call
    // must return through `fail` at once.
    GError* failure = nullptr;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure), g_object_unref);
    auto fail = [&failure](const char* what) {
        std::string text = std::string(what) + (failure ? std::string(": ") + failure->message : "");
        if (failure) g_error_free(failure);
        return text;
    };
    if (!handle) return fail("not readable as SVG");
    // The stylesheet has to be in place before rendering, since the palette's rules decide how the
    // shapes are painted.
    if (!rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(palette.data()), palette.size(),
                                    &failure))
        return fail("the palette cannot be applied");
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ICON_SIDE, ICON_SIDE), cairo_surface_destroy);
    // Declared after the surface, so the drawing context is released first.
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
    // The document is scaled to fit this square whatever size the SVG itself states, keeping its
    // proportions.
    RsvgRectangle square{0, 0, ICON_SIDE, ICON_SIDE};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &square, &failure)) return fail("cannot be drawn");
    // Finishes pending drawing before the pixels are read for the PNG.
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png(surface.get(), output.c_str()) != CAIRO_STATUS_SUCCESS)
        return "cannot write " + output.string();
    return {};
}

bool BakeIcon(BakeContext& context, Manifest& manifest) {
    fs::path source = context.contentDir / ICON_SOURCE;
    std::optional<std::string> svg = ReadWhole(source);
    std::optional<std::string> palette = ReadWhole(context.contentDir / PALETTE);
    if (!svg || !palette) {
        context.Refuse(source, "icon", "the icon or the palette cannot be read");
        return false;
    }
    // Both inputs count, so a palette change alone redraws the icon. The zero byte marks the
    // border: without it "ab" + "c" and "a" + "bc" would hash alike.
    std::string hash = ContentHash(*palette + '\0' + *svg);
    if (manifest.IsCurrent(ICON_SOURCE, hash)) return true;
    context.redone.emplace_back(ICON_SOURCE);
    std::string error = RenderIcon(*svg, *palette, context.outputDir / ICON_OUTPUT);
    if (!error.empty()) {
        context.Refuse(source, "icon", error);
        return false;
    }
    // Reached only after a successful render, so a failed one is not recorded under this hash.
    manifest.Record(ICON_SOURCE, {hash, {ICON_OUTPUT}});
    return true;
}

/// Copies a file of the system into the resources, when it changed; `to` is relative to the output folder.
bool CopyIn(BakeContext& context, Manifest& manifest, const fs::path& from, const fs::path& to, const char* package) {
    std::optional<std::string> bytes = ReadWhole(from);
    if (!bytes) {
        context.Refuse(from, from.filename().string(), std::string("install the Debian package ") + package);
        return false;
    }
    std::string hash = ContentHash(*bytes);
    // The record is kept under the output path, while the hash comes from the system's file, so an
    // updated package leads to a new copy.
    if (manifest.IsCurrent(to.generic_string(), hash)) return true;
    std::error_code error;
    fs::create_directories((context.outputDir / to).parent_path(), error);
    // This call sets `error` anew, so a folder that could not be made shows up as a failed copy.
    fs::copy_file(from, context.outputDir / to, fs::copy_options::overwrite_existing, error);
    if (error) {
        context.Refuse(from, from.filename().string(), "cannot be copied: " + error.message());
        return false;
    }
    context.redone.push_back(from);
    manifest.Record(to.generic_string(), {hash, {to}});
    return true;
}

bool CopyFontsAndNotices(BakeContext& context, Manifest& manifest) {
    bool ok = true;
    for (const auto& font : FONTS) {
        fs::path from = font.file;
        // CopyIn stands before `&& ok` so that it runs even after an earlier failure, and one run
        // reports all the missing packages.
        ok = CopyIn(context, manifest, from, fs::path(FONTS_FOLDER) / from.filename(), font.package) && ok;
    }
    for (const char* package : NOTICED_PACKAGES) {
        fs::path to = fs::path(NOTICES_FOLDER) / (std::string(package) + ".txt");
        ok = CopyIn(context, manifest, fs::path(PACKAGE_DOCS) / package / "copyright", to, package) && ok;
    }
    return ok;
}

}  // namespace

bool BakeDesktop(BakeContext& context) {
    std::error_code error;
    // The icon is written straight into this folder, so it has to exist first.
    fs::create_directories(context.outputDir, error);
    Manifest manifest(context.outputDir, "desktop");
    bool ok = BakeIcon(context, manifest);
    ok = CopyFontsAndNotices(context, manifest) && ok;
    // Saved even when a piece was refused, so that the pieces that did succeed keep their records.
    if (!manifest.Save()) {
        context.Refuse(context.outputDir, "desktop", "cannot write the bake's record");
        return false;
    }
    return ok;
}

}  // namespace bake
