// Stand-ins that do nothing, for the jobs without a body yet. A real definition replaces its own.
#include "optimiser/job_list.hpp"

namespace zuph::optimiser {

// A weak definition yields at link time to an ordinary one of the same signature in another object
// file, so a job takes effect as soon as its own source is linked, with no edit here. As long as
// only this one is linked, callers get a default-constructed `JobResult`, which holds no error and
// so counts as success, and the document stays as it was.
[[gnu::weak]] JobResult run(const Precheck&, ast::Context&) { return {}; }
// Overloads are told apart by the job type alone, so each type needs its own line. Taking one away
// while nothing else defines that overload leaves its callers with an undefined reference.
[[gnu::weak]] JobResult run(const AddAttributesToSVGElement&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const AddClassesToSVGElement&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const CleanupListOfValues&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const ConvertOneStopGradients&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const ConvertStyleToAttrs&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveAttributesBySelector&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveAttrs&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveDimensions&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveElementsByAttr&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveOffCanvasPaths&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveRasterImages&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveScripts&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveStyleElement&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveTitle&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveViewBox&, ast::Context&) { return {}; }
// The signature has to match the declaration in `reuse_paths.hpp` exactly, namespace included. A
// body with other parameters would be a separate overload, and calls through the declared one
// would still end here and do nothing.
[[gnu::weak]] JobResult run(const ReusePaths&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveXMLNS&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveDoctype&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveXMLProcInst&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveComments&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveDeprecatedAttrs&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveMetadata&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveEditorsNSData&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const CleanupAttrs&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const MergeStyles&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const InlineStyles&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const MinifyStyles&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const CleanupIds&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveUselessDefs&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const CleanupNumericValues&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const ConvertColors&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveUnknownsAndDefaults&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveNonInheritableGroupAttrs&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveUselessStrokeAndFill&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const CleanupEnableBackground&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveHiddenElems&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveEmptyText&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const ConvertShapeToPath&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const ConvertEllipseToCircle&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const MoveElemsAttrsToGroup&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const MoveGroupAttrsToElems&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const CollapseGroups&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const ApplyTransforms&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const ConvertPathData&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const ConvertTransform&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveEmptyAttrs&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveEmptyContainers&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveUnusedNS&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const MergePaths&, ast::Context&) { return {}; }
// `sort_attrs.cpp` defines this overload without the attribute, so that definition wins wherever
// both objects are linked, whatever their order. If it sat in a static library, the linker would
// not fetch it just to replace this one, because a weak definition already satisfies the
// reference.
[[gnu::weak]] JobResult run(const SortAttrs&, ast::Context&) { return {}; }
// Also replaced, by the definition in `sort_defs_children.cpp`. A real body must stay in a source
// file of its own: a second definition in this one would not compile.
[[gnu::weak]] JobResult run(const SortDefsChildren&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const RemoveDesc&, ast::Context&) { return {}; }
[[gnu::weak]] JobResult run(const PrefixIds&, ast::Context&) { return {}; }
// The parameters have no names because nothing reads them, which also keeps warnings about unused
// parameters away.
[[gnu::weak]] JobResult run(const RemoveXlink&, ast::Context&) { return {}; }

}  // namespace zuph::optimiser
