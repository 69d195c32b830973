/*
 * Gathers the option records of the jobs into one ordered type list, from which `Jobs` derives its
 * storage. `Jobs` holds a tuple with one `std::optional` per record, and `Jobs::describe` walks
 * that tuple from first to last, so a position here decides when a job runs. It also decides the
 * presets: a record placed between `RemoveDoctype` and `RemoveDesc` is switched on by default,
 * while `Precheck` and `PrefixIds`, outside that stretch, are not. The headers are included
 * because the tuple needs complete record types.
 */
#pragma once

#include "optimiser/jobs/add_attributes_to_svg_element.hpp"
#include "optimiser/jobs/add_classes_to_svg_element.hpp"
#include "optimiser/jobs/apply_transforms.hpp"
#include "optimiser/jobs/cleanup_attrs.hpp"
#include "optimiser/jobs/cleanup_enable_background.hpp"
#include "optimiser/jobs/cleanup_ids.hpp"
#include "optimiser/jobs/cleanup_list_of_values.hpp"
#include "optimiser/jobs/cleanup_numeric_values.hpp"
#include "optimiser/jobs/collapse_groups.hpp"
#include "optimiser/jobs/convert_colors.hpp"
#include "optimiser/jobs/convert_ellipse_to_circle.hpp"
#include "optimiser/jobs/convert_one_stop_gradients.hpp"
#include "optimiser/jobs/convert_path_data.hpp"
#include "optimiser/jobs/convert_shape_to_path.hpp"
#include "optimiser/jobs/convert_style_to_attrs.hpp"
#include "optimiser/jobs/convert_transform.hpp"
#include "optimiser/jobs/inline_styles.hpp"
#include "optimiser/jobs/merge_paths.hpp"
#include "optimiser/jobs/merge_styles.hpp"
#include "optimiser/jobs/minify_styles.hpp"
#include "optimiser/jobs/move_elems_attrs_to_group.hpp"
#include "optimiser/jobs/move_group_attrs_to_elems.hpp"
#include "optimiser/jobs/precheck.hpp"
#include "optimiser/jobs/prefix_ids.hpp"
#include "optimiser/jobs/remove_attributes_by_selector.hpp"
#include "optimiser/jobs/remove_attrs.hpp"
#include "optimiser/jobs/remove_comments.hpp"
#include "optimiser/jobs/remove_deprecated_attrs.hpp"
#include "optimiser/jobs/remove_desc.hpp"
#include "optimiser/jobs/remove_dimensions.hpp"
#include "optimiser/jobs/remove_doctype.hpp"
#include "optimiser/jobs/remove_editors_ns_data.hpp"
#include "optimiser/jobs/remove_elements_by_attr.hpp"
#include "optimiser/jobs/remove_empty_attrs.hpp"
#include "optimiser/jobs/remove_empty_containers.hpp"
#include "optimiser/jobs/remove_empty_text.hpp"
#include "optimiser/jobs/remove_hidden_elems.hpp"
#include "optimiser/jobs/remove_metadata.hpp"
#include "optimiser/jobs/remove_non_inheritable_group_attrs.hpp"
#include "optimiser/jobs/remove_off_canvas_paths.hpp"
#include "optimiser/jobs/remove_raster_images.hpp"
#include "optimiser/jobs/remove_scripts.hpp"
#include "optimiser/jobs/remove_style_element.hpp"
#include "optimiser/jobs/remove_title.hpp"
#include "optimiser/jobs/remove_unknowns_and_defaults.hpp"
#include "optimiser/jobs/remove_unused_ns.hpp"
#include "optimiser/jobs/remove_useless_defs.hpp"
#include "optimiser/jobs/remove_useless_stroke_and_fill.hpp"
#include "optimiser/jobs/remove_view_box.hpp"
#include "optimiser/jobs/remove_xlink.hpp"
#include "optimiser/jobs/remove_xml_proc_inst.hpp"
#include "optimiser/jobs/remove_xmlns.hpp"
#include "optimiser/jobs/reuse_paths.hpp"
#include "optimiser/jobs/sort_attrs.hpp"
#include "optimiser/jobs/sort_defs_children.hpp"

namespace zuph::optimiser {

// Carries types only and has no members. `Jobs` passes a `JobList{}` to `slots_for` inside
// `decltype`, where the compiler deduces `Records` and nothing is run: `RecordList<Precheck,
// RemoveDesc>` would give `std::tuple<std::optional<Precheck>, std::optional<RemoveDesc>>`. A
// record may stand in the list only once, since `Jobs::slot` finds its place by type and
// `std::get` does not compile when a type occurs twice. Each record needs a `kName` that begins
// with an ASCII capital, because the key is made by adding 32 to that letter, as from `R` (82) to
// `r` (114).
template <class... Records>
struct RecordList {};

/// Every job, in the order in which jobs run and configurations are read and written. The default
/// preset is the stretch from `RemoveDoctype` to `RemoveDesc`.
// clang-format off
using JobList = RecordList<
    Precheck,
    AddAttributesToSVGElement,
    AddClassesToSVGElement,
    CleanupListOfValues,
    ConvertOneStopGradients,
    ConvertStyleToAttrs,
    RemoveAttributesBySelector,
    RemoveAttrs,
    RemoveDimensions,
    RemoveElementsByAttr,
    RemoveOffCanvasPaths,
    RemoveRasterImages,
    RemoveScripts,
    RemoveStyleElement,
    RemoveTitle,
    RemoveViewBox,
    ReusePaths,
    RemoveXMLNS,
    RemoveDoctype,
    RemoveXMLProcInst,
    RemoveComments,
    RemoveDeprecatedAttrs,
    RemoveMetadata,
    RemoveEditorsNSData,
    CleanupAttrs,
    MergeStyles,
    InlineStyles,
    MinifyStyles,
    CleanupIds,
    RemoveUselessDefs,
    CleanupNumericValues,
    ConvertColors,
    RemoveUnknownsAndDefaults,
    RemoveNonInheritableGroupAttrs,
    RemoveUselessStrokeAndFill,
    CleanupEnableBackground,
    RemoveHiddenElems,
    RemoveEmptyText,
    ConvertShapeToPath,
    ConvertEllipseToCircle,
    MoveElemsAttrsToGroup,
    MoveGroupAttrsToElems,
    CollapseGroups,
    ApplyTransforms,
    ConvertPathData,
    ConvertTransform,
    RemoveEmptyAttrs,
    RemoveEmptyContainers,
    RemoveUnusedNS,
    MergePaths,
    SortAttrs,
    SortDefsChildren,
    RemoveDesc,
    PrefixIds,
    RemoveXlink>;
// clang-format on

}  // namespace zuph::optimiser
