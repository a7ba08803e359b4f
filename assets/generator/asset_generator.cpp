/*
 * Takes each catalogued picture in turn. It draws the picture on a fresh canvas, flattens it to
 * RGB with the spec's keying, and encodes it as BMP or JPEG into the resources or game folder. It
 * then keeps the image for the contact sheet. Last it writes the two data files, and the sheet
 * only when a path is set.
 */
#include "assets/generator/asset_generator.h"

#include "assets/generator/bmp_writer.h"
#include "assets/generator/canvas.h"
#include "assets/generator/contact_sheet.h"
#include "assets/generator/data_files.h"
#include "assets/generator/file_output.h"
#include "assets/generator/jpeg_writer.h"
#include "assets/generator/picture_catalog.h"

namespace zel_assets {

void GenerateAssets(const OutputFolders& folders) {
    std::vector<SheetEntry> sheet;
    for (const PictureSpec& spec : GamePictures()) {
        Canvas canvas(spec.width, spec.height);
        spec.draw(canvas.Context());
        RgbImage image = Flatten(canvas, spec.keying);
        const auto root =
            spec.destination == Destination::kResources ? folders.resources : folders.game_folder;
        WriteFile(root / spec.file,
                  spec.format == FileFormat::kBmp ? EncodeBmp(image) : EncodeJpeg(image));
        // The image is moved here, so this must stay after the WriteFile that encodes it; BMP
        // pictures are the ones shown with black as see-through.
        sheet.push_back({spec.name, std::move(image), spec.format == FileFormat::kBmp});
    }
    WriteFile(folders.game_folder / "data/all_zel/opt.zel", DefaultOptionsFile());
    WriteFile(folders.game_folder / "data/all_zel/res.zel", ResetRecordsFile());
    if (!folders.contact_sheet.empty()) WriteContactSheet(folders.contact_sheet, sheet);
}

}  // namespace zel_assets
