/**
 * Optimises one SVG document.
 *
 * @param jobs The jobs to run, and no others. Without it, the Default preset.
 * @throws {ZuphError} On malformed XML, a faulty configuration or a job that refuses its input.
 */
export function optimise(svg: string, jobs?: Jobs | null): string;

/** A preset, in which each record of `overrides` replaces that of its job whole. */
export function extend(preset: Extends, overrides?: Jobs | null): Jobs;

/** Converts a Quib plugin list; later items win. Without a list, the Default preset. */
export function convertQuibConfig(plugins?: readonly QuibPlugin[] | null): Jobs;

/** The shape of the errors that this module throws. */
export interface ZuphError extends Error {
  /** The name of a Node-API status, such as "InvalidArg" or "GenericFailure". */
  code: string;
}

/** A preset. */
export type Extends =
  /** No job. */
  | { type: 'None' }
  /** The 35 jobs from `removeDoctype` to `removeDesc`. */
  | { type: 'Default' }
  /** `Default` and a `precheck` record whose checks are off. */
  | { type: 'Safe' }
  /** Acts as `None`. */
  | { type: 'Napi' };

/** The key of a job, alone or with its options, or "preset-default" for the Default preset. */
export type QuibPlugin = string | { name: string; params?: object };

/** A configuration. The jobs that it sets run once each, in the order in which they stand here. */
export interface Jobs {
  /** Fails the run on scripts, animation, conditional processing and external references. */
  precheck?: Precheck;
  /** Gives the root `<svg>` the attributes that it does not have yet. */
  addAttributesToSVGElement?: AddAttributesToSVGElement;
  /** Gives the root `<svg>` classes. */
  addClassesToSVGElement?: AddClassesToSVGElement;
  /** Rounds the numbers of attributes, those in lists included. */
  cleanupListOfValues?: CleanupListOfValues;
  /** Replaces gradients that have a single stop by their flat colour. */
  convertOneStopGradients?: Toggle;
  /** Moves declarations of `style` attributes into presentation attributes. */
  convertStyleToAttrs?: ConvertStyleToAttrs;
  /** Removes named attributes from the elements that CSS selectors match. */
  removeAttributesBySelector?: RemoveAttributesBySelector;
  /** Removes the attributes that match patterns. */
  removeAttrs?: RemoveAttrs;
  /** Trades the `width` and `height` of `<svg>` for a `viewBox`, so that it fits its container. */
  removeDimensions?: Toggle;
  /** Removes elements by id or by class. */
  removeElementsByAttr?: RemoveElementsByAttr;
  /** Removes paths that lie wholly outside the canvas. */
  removeOffCanvasPaths?: Toggle;
  /** Removes `<image>` elements that show a raster image. */
  removeRasterImages?: Toggle;
  /** Removes `<script>`, event attributes and script links. */
  removeScripts?: Toggle;
  /** Removes `<style>`. */
  removeStyleElement?: Toggle;
  /** Removes `<title>`. */
  removeTitle?: Toggle;
  /** Removes a `viewBox` that only repeats the `width` and `height` of its element. */
  removeViewBox?: Toggle;
  /** Defines repeated paths once and draws them with `<use>`. */
  reusePaths?: Toggle;
  /** Removes `xmlns` from `<svg>`, for drawings that are inlined in HTML. */
  removeXMLNS?: Toggle;
  /** Changes nothing: the parser already refuses a document with a DOCTYPE. */
  removeDoctype?: Toggle;
  /** Removes the XML declaration. */
  removeXMLProcInst?: Toggle;
  /** Removes comments. */
  removeComments?: RemoveComments;
  /** Removes attributes that SVG has deprecated. */
  removeDeprecatedAttrs?: RemoveDeprecatedAttrs;
  /** Removes `<metadata>`, which nothing renders. */
  removeMetadata?: Toggle;
  /** Removes the elements, attributes and namespaces that drawing editors leave behind. */
  removeEditorsNSData?: RemoveEditorsNSData;
  /** Tidies the white space of attribute values that are held as text. */
  cleanupAttrs?: CleanupAttrs;
  /** Joins the `<style>` elements into one. */
  mergeStyles?: Toggle;
  /** Moves style rules into the `style` attributes of the elements that they match. */
  inlineStyles?: InlineStyles;
  /** Minifies style sheets and `style` attributes. */
  minifyStyles?: MinifyStyles;
  /** Removes the ids that nothing references and shortens the others. */
  cleanupIds?: CleanupIds;
  /** Removes definitions that have no id to be referenced by. */
  removeUselessDefs?: Toggle;
  /** Rounds the attributes that hold a single number. */
  cleanupNumericValues?: CleanupNumericValues;
  /** Rewrites colours. */
  convertColors?: ConvertColors;
  /** Removes what SVG does not know or permit, and values that would apply anyway. */
  removeUnknownsAndDefaults?: RemoveUnknownsAndDefaults;
  /** Removes presentation attributes that a group neither uses nor passes on. */
  removeNonInheritableGroupAttrs?: Toggle;
  /** Removes the paint attributes of shapes whose stroke or fill cannot show. */
  removeUselessStrokeAndFill?: RemoveUselessStrokeAndFill;
  /** Removes or shortens the legacy `enable-background` property. */
  cleanupEnableBackground?: Toggle;
  /** Removes elements that can never show. */
  removeHiddenElems?: RemoveHiddenElems;
  /** Removes text elements without text. */
  removeEmptyText?: RemoveEmptyText;
  /** Rewrites basic shapes as paths. */
  convertShapeToPath?: ConvertShapeToPath;
  /** Rewrites ellipses with equal radii as circles. */
  convertEllipseToCircle?: Toggle;
  /** Hoists the attributes that all children of a group share onto the group. */
  moveElemsAttrsToGroup?: Toggle;
  /** Pushes the `transform` of a group down onto its children. */
  moveGroupAttrsToElems?: Toggle;
  /** Replaces groups that add nothing by their children. */
  collapseGroups?: Toggle;
  /** Multiplies the `transform` of a path into its data. */
  applyTransforms?: ApplyTransforms;
  /** Rewrites path data in the shortest form that draws the same picture. */
  convertPathData?: ConvertPathData;
  /** Rewrites transform lists as shorter ones with the same effect. */
  convertTransform?: ConvertTransform;
  /** Removes attributes whose value is empty. */
  removeEmptyAttrs?: Toggle;
  /** Removes container elements without children. */
  removeEmptyContainers?: Toggle;
  /** Removes namespace declarations that no name uses. */
  removeUnusedNS?: Toggle;
  /** Joins neighbouring paths that look the same into one. */
  mergePaths?: MergePaths;
  /** Puts attributes into one order, which compresses better. */
  sortAttrs?: SortAttrs;
  /** Groups the children of `<defs>` by kind, which compresses better. */
  sortDefsChildren?: Toggle;
  /** Removes `<desc>` where it is empty or an editor's boilerplate. */
  removeDesc?: RemoveDesc;
  /** Prefixes ids and classes, so that several drawings can share one page. */
  prefixIds?: PrefixIds;
  /** Replaces XLink attributes by their SVG 2 equivalents. */
  removeXlink?: RemoveXlink;
}

/** The record of a job without options. */
export interface Toggle {
  /** Whether the job runs. */
  field0: boolean;
}

/** The options of `precheck`. */
export interface Precheck {
  /** Accepted and carried; has no effect. */
  failFast: boolean;
  /** Make the checks; without it the job does nothing. */
  precleanChecks: boolean;
}

/** The options of `addAttributesToSVGElement`. */
export interface AddAttributesToSVGElement {
  /** Values by attribute name, added in byte order of the names. */
  attributes: Record<string, string | undefined>;
}

/** The options of `addClassesToSVGElement`. */
export interface AddClassesToSVGElement {
  /** Classes to add to those it has. */
  classNames?: string[];
  /** Without a list of names: space-separated classes that replace those it has. */
  className?: string;
}

/** The options of `cleanupListOfValues`. */
export interface CleanupListOfValues {
  /** Decimal places to keep, 5 at most. */
  floatPrecision: number;
  /** Accepted and carried; has no effect. */
  defaultPx: boolean;
  /** Rewrite lengths in absolute units as pixels. */
  convertToPx: boolean;
}

/** The options of `convertStyleToAttrs`. */
export interface ConvertStyleToAttrs {
  /** Leave `!important` declarations in `style`. */
  keepImportant: boolean;
}

/** The options of `removeAttributesBySelector`. */
export interface RemoveAttributesBySelector {
  /** The entries, applied in order. */
  field0: Selector[];
}

/** The attributes to remove from the elements that one selector matches. */
export interface Selector {
  /**
   * A CSS selector list. It sees each value in its readable form, whatever sheets the document
   * holds, as `Actor.select` does.
   */
  selector: string;
  /** Attribute names, prefixed ones as `prefix:name`. */
  attributes: string[];
}

/** The options of `removeAttrs`. */
export interface RemoveAttrs {
  /**
   * Patterns of the form `attribute` or `element:attribute:value`; each part is `*` or a regular
   * expression in RE2 syntax for the whole text. A value is matched in its readable form, as
   * `Actor.select` sees it.
   */
  attrs: string[];
  /** What separates the parts of a pattern. */
  elemSeparator: string;
  /** Keep a `fill` or `stroke` of `currentColor`. */
  preserveCurrentColor: boolean;
}

/** The options of `removeElementsByAttr`. */
export interface RemoveElementsByAttr {
  /** Remove the elements with one of these ids. */
  id: string[];
  /** Remove the elements with one of these classes, found as `.name` finds them. */
  class: string[];
}

/** The options of `removeComments`. */
export interface RemoveComments {
  /** The comments to keep. Unset: those that begin with `!`. */
  preservePatterns?: PreservePattern[];
}

/** A kind of comment to keep. */
export interface PreservePattern {
  /** A regular expression in RE2 syntax, searched for anywhere in the comment. */
  regex: string;
}

/** The options of `removeDeprecatedAttrs`. */
export interface RemoveDeprecatedAttrs {
  /** Also remove those that some renderers still honour. */
  removeAny: boolean;
}

/** The options of `removeEditorsNSData`. */
export interface RemoveEditorsNSData {
  /** Namespace URIs to remove besides the built-in ones. */
  additionalNamespaces?: Set<string> | string[];
}

/** The options of `cleanupAttrs`. */
export interface CleanupAttrs {
  /** Replace line breaks. */
  newlines: boolean;
  /** Remove leading and trailing white space. */
  trim: boolean;
  /** Make each run of white space one space. */
  spaces: boolean;
}

/** The options of `inlineStyles`. */
export interface InlineStyles {
  /** Inline only the selectors that match one element. */
  onlyMatchedOnce: boolean;
  /** Accepted and carried; has no effect: inlined selectors always leave the sheet. */
  removeMatchedSelectors: boolean;
  /** The preludes of the at-rules whose rules may be inlined. */
  useMqs: string[];
  /** The pseudo-classes that count as satisfied. */
  usePseudos: string[];
}

/** The options of `minifyStyles`. */
export interface MinifyStyles {
  /** Whether rules that can match no element are dropped. */
  usage: RemoveUnused;
}

/** Whether rules that can match no element are dropped. */
export type RemoveUnused =
  /** Keep them. */
  | { type: 'False' }
  /** Drop them, unless the document has scripts. */
  | { type: 'True' }
  /** Drop them, scripts or not. */
  | { type: 'Force' }
  /** Acts as `False`. */
  | { type: 'Napi' };

/** The options of `cleanupIds`. */
export interface CleanupIds {
  /** Remove unreferenced ids. */
  remove: boolean;
  /** Give referenced ids the shortest free names. */
  minify: boolean;
  /** Ids to leave as they are. */
  preserve?: string[];
  /** Leave the ids that begin with one of these. */
  preservePrefixes?: string[];
  /** Work even on a document with scripts, style sheets or nothing but `<defs>`. */
  force: boolean;
}

/** The options of `cleanupNumericValues`. */
export type CleanupNumericValues = CleanupListOfValues;

/** The options of `convertColors`. */
export interface ConvertColors {
  /** The conversion. Unset: none. */
  method?: Method;
}

/** How colours are converted. */
export type Method =
  /** Leave them as they are. */
  | { type: 'Lightning' }
  /** Make every colour outside a mask `currentColor`. */
  | { type: 'CurrentColor' }
  /** Acts as no method. */
  | { type: 'Napi' };

/** The options of `removeUnknownsAndDefaults`. */
export interface RemoveUnknownsAndDefaults {
  /** Remove elements that their parent may not contain. */
  unknownContent: boolean;
  /** Remove attributes unknown to their element, but for those under a prefix. */
  unknownAttrs: boolean;
  /** Remove attributes that have their default value. */
  defaultAttrs: boolean;
  /** Remove `standalone="no"` from the XML declaration. */
  defaultMarkupDeclarations: boolean;
  /** Remove attributes that repeat the inherited value. */
  uselessOverrides: boolean;
  /** Keep `data-*`. */
  keepDataAttrs: boolean;
  /** Keep `aria-*`. */
  keepAriaAttrs: boolean;
  /** Keep `role`. */
  keepRoleAttr: boolean;
}

/** The options of `removeUselessStrokeAndFill`. */
export interface RemoveUselessStrokeAndFill {
  /** Remove stroke attributes where no stroke shows. */
  stroke: boolean;
  /** Remove fill attributes where no fill shows. */
  fill: boolean;
  /** Remove shapes that are left with nothing to paint. */
  removeNone: boolean;
}

/** The options of `removeHiddenElems`. One that is unset counts as true. */
export interface RemoveHiddenElems {
  /** Remove elements with `visibility: hidden`. */
  isHidden?: boolean;
  /** Remove elements with `display: none`. */
  displayNone?: boolean;
  /** Remove elements with an opacity of zero. */
  opacityZero?: boolean;
  /** Remove circles with an `r` of zero. */
  circleRZero?: boolean;
  /** Remove ellipses with an `rx` of zero. */
  ellipseRxZero?: boolean;
  /** Remove ellipses with an `ry` of zero. */
  ellipseRyZero?: boolean;
  /** Remove rectangles with a `width` of zero. */
  rectWidthZero?: boolean;
  /** Remove rectangles with a `height` of zero. */
  rectHeightZero?: boolean;
  /** Remove patterns with a `width` of zero. */
  patternWidthZero?: boolean;
  /** Remove patterns with a `height` of zero. */
  patternHeightZero?: boolean;
  /** Remove images with a `width` of zero. */
  imageWidthZero?: boolean;
  /** Remove images with a `height` of zero. */
  imageHeightZero?: boolean;
  /** Remove paths that draw nothing. */
  pathEmptyD?: boolean;
  /** Remove polylines without points. */
  polylineEmptyPoints?: boolean;
  /** Remove polygons without points. */
  polygonEmptyPoints?: boolean;
}

/** The options of `removeEmptyText`. One that is unset counts as true. */
export interface RemoveEmptyText {
  /** Remove empty `<text>`. */
  text?: boolean;
  /** Remove empty `<tspan>`. */
  tspan?: boolean;
  /** Remove `<tref>` without a reference. */
  tref?: boolean;
}

/** The options of `convertShapeToPath`. */
export interface ConvertShapeToPath {
  /** Also convert circles and ellipses. */
  convertArcs: boolean;
  /** Decimal places of the path data. */
  floatPrecision: number;
}

/** The options of `applyTransforms`. */
export interface ApplyTransforms {
  /**
   * The factor by which the scale of a stroke is rounded: 100 keeps two places. Unset: no rounding.
   */
  transformPrecision?: number;
  /** Also transform stroked paths, rescaling the stroke. */
  applyTransformsStroked: boolean;
}

/** The options of `convertPathData`. */
export interface ConvertPathData {
  /** Close open subpaths. */
  closeSegments: boolean;
  /** Accepted and carried; has no effect. */
  uniteSegments: boolean;
  /** Join segments that continue one another. */
  joinNodes: boolean;
  /** Drop subpaths without segments. */
  removeEmptySegments: boolean;
  /** Drop segments that go nowhere. */
  removeZeroSegments: boolean;
  /** Simplify the end of closed subpaths. */
  removeCloseLine: boolean;
  /** Write flat curves as lines. */
  straightCurves: boolean;
  /** Write curves that follow a circle as arcs. */
  arcCurves: boolean;
  /** Round the radii of arcs as far as the tolerance allows. */
  smartArcRounding: boolean;
  /** How far the result may stray. */
  tolerance: Tolerance;
}

/** How far a rewritten path may stray from the original. */
export interface Tolerance {
  /** The tolerance for positions, in user units. */
  positional: number;
  /** The tolerance for angles. */
  angular: number;
  /** Decimal places of the numbers written. */
  precision: number;
}

/** The options of `convertTransform`. */
export interface ConvertTransform {
  /** Use the short forms of transform functions. */
  convertToShorts: boolean;
  /** Decimal places of angles. Unset: adapted to the values. */
  degPrecision?: number;
  /** Decimal places of other numbers. */
  floatPrecision: number;
  /** Decimal places of matrix values. */
  transformPrecision: number;
  /** Decompose matrices into transform functions. */
  matrixToTransform: boolean;
  /** Fold translate, rotate, translate into one rotation about a centre. */
  shortRotate: boolean;
  /** Drop transforms that change nothing. */
  removeUseless: boolean;
  /** Multiply a list into one transform. */
  collapseIntoOne: boolean;
}

/** The options of `mergePaths`. */
export interface MergePaths {
  /** Join them even where they overlap, which may change the picture. */
  force: boolean;
}

/** The options of `sortAttrs`. */
export interface SortAttrs {
  /** The names that come first, in this order. Unset: the built-in list. */
  order?: string[];
  /** Where namespace declarations go. Unset: `Front`. */
  xmlnsOrder?: XMLNSOrder;
}

/**
 * Where namespace declarations go. An attribute with a prefix goes before every other, but for
 * one in SVG's namespace, and `xmlns:p` counts as one of the name `p`. Only `Front` keeps them where a reader
 * puts them: an output of the others, read again, has its declarations first, and the same sort
 * writes it again as it was.
 */
export type XMLNSOrder =
  /**
   * Among the other attributes: each `xmlns:p` among the prefixed ones, and `xmlns` among the
   * unprefixed ones as the name `xmlns`.
   */
  | { type: 'Alphabetical' }
  /** Before the other attributes: `xmlns`, then the others in the order of prefixed attributes. */
  | { type: 'Front' }
  /** Acts as `Alphabetical`. */
  | { type: 'Napi' };

/** The options of `removeDesc`. */
export interface RemoveDesc {
  /**
   * Also remove a `<desc>` that says something, unless a selector counts elements, or it holds a
   * sheet, a link to one, a script or a referenced element.
   */
  removeAny: boolean;
}

/** The options of `prefixIds`. */
export interface PrefixIds {
  /** What goes between the prefix and the name. */
  delim: string;
  /** How the prefix is made. */
  prefix: PrefixGenerator;
  /** Prefix ids and the references to them. */
  prefixIds: boolean;
  /** Prefix class names. */
  prefixClassNames: boolean;
}

/** Where the prefix comes from. */
export type PrefixGenerator =
  /** The text in `field0`, then the delimiter. */
  | { type: 'Prefix'; field0: string }
  /** No prefix at all. */
  | { type: 'None' }
  /** "prefix", then the delimiter. */
  | { type: 'Default' };

/** The options of `removeXlink`. */
export interface RemoveXlink {
  /** Also convert `xlink:href` on `<tref>` and `<glyphRef>`. */
  includeLegacy: boolean;
}

/** A set of element categories, one bit for each. */
export class ElementCategory {
  constructor(bits: number);
  toBits(): number;
}

/** A set of attribute groups, one bit for each. */
export class AttributeGroup {
  constructor(bits: number);
  toBits(): number;
}

/**
 * The editor of one document. Its methods work on the selection, and pass over the nodes that they
 * do not apply to. A failure throws a {@link ZuphError} and changes nothing: the tree, the history,
 * the selection, the notice and the clipboard stay as they were.
 */
export class Actor {
  /** Opens a document, with the selection, the history and the clipboard that were saved in it. */
  constructor(svg: string);

  /**
   * The document as text. It holds the editing state too, from the first action or from loading a
   * document with one, until `forget`; a new `Actor` on it saves the same text, and goes on as
   * this one would. The selection in it names only nodes that it holds.
   */
  document(): string;
  /** What an editing interface needs to draw itself. */
  deriveState(): DerivedState;
  /** Runs an action as the method of its name would. */
  dispatch(action: Action): void;
  /**
   * Clears the selection and takes the editing state out of the document, until the next action
   * brings it back with the whole history. `forget` stands in that history too: it cleared the
   * selection, and the history tells every step that made the document.
   */
  forget(): void;
  /** Sets the notice to a dialog about zuph. */
  about(): void;

  /**
   * Selects by CSS selectors or, if `query` begins with a digit, by a list of node ids. A selector
   * sees each value in its readable form, whatever sheets the document holds: `[fill='url("#g")']`,
   * `[fill=red]` and `[style="fill: red"]` match `fill="url(#g)"`, `fill="#FF0000"` and
   * `style="fill:#FF0000"`, even where a sheet of the document tests the attribute and so sees its
   * text as written, as `deriveState` then shows it. A value that does not parse is seen as
   * written.
   */
  select(query: string): void;
  /** Adds to the selection. */
  selectMore(query: string): void;
  deselect(): void;
  /** These five move the selection to a relative of each node. Texts and comments count. */
  firstChild(): void;
  lastChild(): void;
  previousSibling(): void;
  nextSibling(): void;
  parent(): void;

  /**
   * Sets an attribute on the elements that have one of that name in SVG. It passes over every other
   * name (`svg:fill` too, where `svg` stands for SVG's namespace), and over the namespace
   * declarations `xmlns` and `xmlns:*`, which would change what the names of the saved text mean.
   * A value that a selector of a sheet tests keeps its spelling, and a `<style>` that the new
   * `type` gives a sheet reads its text as that sheet.
   */
  attr(name: string, value: string): void;
  /** Toggles a class. A name that is empty or holds white space is refused. */
  class(name: string): void;
  /**
   * Appends a declaration to `style`. `value` may end in `!important`. A `style` that does not
   * parse is kept, with whatever it leaves open (a block, string, comment or URL) closed first.
   */
  style(property: string, value: string): void;

  /** These six append to `transform`. Angles are in degrees. */
  matrix(a: number, b: number, c: number, d: number, e: number, f: number): void;
  translate(x: number, y?: number | null): void;
  scale(x: number, y?: number | null): void;
  rotate(angle: number, centre?: readonly [number, number] | null): void;
  skewX(angle: number): void;
  skewY(angle: number): void;

  /** Replaces the clipboard by the selected nodes. */
  copy(): void;
  /** Appends the clipboard to each selected element. */
  paste(): void;
  /** Puts a copy after each node. */
  duplicate(): void;
  /** Moves each node into a `<symbol>` and leaves a `<use>` in its place. */
  clone(): void;
  delete(): void;
  /** Appends an empty element to each selected element. */
  insert(name: string): void;
  /** The same as `insert`. For another namespace, dispatch an `InsertNS` action. */
  insertNS(name: string): void;
  /** Puts each run of adjacent nodes into a new element. */
  wrap(name: string): void;
  /** Wraps in `<g>`. */
  group(): void;
  /** Wraps in `<a>`. */
  anchorLink(href: string): void;
  /** Replaces each element by its children. */
  flatten(): void;

  /** Makes each node the first of its siblings. */
  front(): void;
  /** Makes each node the last of its siblings. */
  back(): void;
  /** Moves each node one place later. */
  push(): void;
  /** Moves each node one place earlier. */
  pull(): void;
  /** Moves each node into its next sibling, if that is an element. */
  stepIn(): void;
  /** Moves each node to just before its parent. */
  stepOut(): void;

  /** These four combine the selected paths in order into the last, ignoring their transforms. */
  pathUnion(): void;
  pathIntersect(): void;
  pathSubtract(): void;
  pathXor(): void;
}

/** An editing action. `field0` and on are the arguments of the method of its name. */
export type Action =
  | { type: 'Attr'; name: string; value: string }
  | { type: 'Style'; property: string; value: string }
  | { type: 'Class' | 'Insert' | 'Wrap' | 'AnchorLink' | 'Select' | 'SelectMore'; field0: string }
  /** A namespace URI and an element name. */
  | { type: 'InsertNS'; field0: string; field1: string }
  | {
      type: 'Matrix';
      field0: number;
      field1: number;
      field2: number;
      field3: number;
      field4: number;
      field5: number;
    }
  | { type: 'Translate' | 'Scale'; field0: number; field1?: number }
  | { type: 'Rotate'; field0: number; field1?: readonly [number, number] }
  | { type: 'SkewX' | 'SkewY'; field0: number }
  | { type: 'About' | 'Forget' | 'Copy' | 'Paste' | 'Duplicate' | 'Clone' | 'Delete' }
  | { type: 'Group' | 'Flatten' | 'Front' | 'Back' | 'Push' | 'Pull' | 'StepIn' | 'StepOut' }
  | { type: 'PathUnion' | 'PathIntersect' | 'PathSubtract' | 'PathXor' }
  | {
      type: 'FirstChild' | 'LastChild' | 'PreviousSibling' | 'NextSibling' | 'Parent' | 'Deselect';
    };

/** The state of an `Actor`. */
export interface DerivedState {
  /** Oldest first, with numbers in single precision. */
  history: Action[];
  /** Node ids. */
  selection: number[];
  /** Absent when anything other than an element is selected. */
  info?: ElementInfo;
  /** A notice, which lasts until the next action. The body is Markdown. */
  ui?: { type: 'Copy' } | { type: 'Dialog'; heading: string; body: string };
}

/** What the selected elements have in common. */
export interface ElementInfo {
  contentModel: {
    permittedElements: NameId[];
    /** The bits of an `ElementCategory`. */
    permittedCategories: number;
  };
  attributes: {
    expectedAttributes: NameId[];
    /** The bits of an `AttributeGroup`. */
    expectedAttributeGroups: number;
    /** The attributes that all have, with the same value, written unminified: `url("#g") #fff`. */
    values: [NameId, string][];
  };
  /** Their name, if they have the same. */
  elementId?: NameId;
  /** The text of the last, if they hold nothing but text and the others hold none. */
  text?: string;
}

/** The name of an element or an attribute. */
export type NameId =
  /** A name of SVG, such as "Rect" or "StrokeWidth". */
  | { type: string }
  /** The same under an unusual prefix. `name` is its type, and its local name in double quotes. */
  | { type: 'Aliased'; prefix: Prefix; name: [string, string] }
  | { type: 'Unknown'; field0: { prefix: Prefix; local: string } };

export type KnownNamespace = 'SVG' | 'HTML' | 'XML' | 'XMLNS' | 'XLink' | 'MathML';

/** The prefix of a name. Its text is absent in a default namespace. */
export type Prefix =
  | { type: KnownNamespace }
  | { type: 'Aliased'; prefix: [KnownNamespace, KnownNamespace]; alias?: string }
  | {
      type: 'Unknown';
      ns: { type: KnownNamespace } | { type: 'Unknown'; field0: string };
      prefix?: string;
    };
