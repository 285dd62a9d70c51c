// What travels on the wire: the params and results of the service's methods,
// and the findings as a union discriminated by "kind". Types only: no module
// of this name exists at run time.

/** Zero-based line, and character offset within the line in UTF-16 code units. */
export interface Pos {
  line: number;
  character: number;
}

/** End is exclusive. */
export interface Range {
  start: Pos;
  end: Pos;
}

/** Byte offsets into the UTF-8 text; end is exclusive. */
export interface ByteRange {
  start: number;
  end: number;
}

/** A variable that holds a construct's data instead of giving it inline. */
export interface VarRef {
  /** The identifier as written at the use site; under the extended rules also a path such as `sfx.jump` or `sounds[2]`. */
  name: string;
  /**
   * Document of the declaration; absent when no declaration was found. The standard
   * rules find top-level declarations of the analysed document alone; the extended
   * rules also follow scopes and imports, so this may name another module of the workspace.
   */
  defUri?: string;
  /** The declaration's initializer; absent without a declaration or without an initializer. */
  defRange?: Range;
}

interface FindingBase {
  /** 16 lowercase hex digits, stable for the same kind, byte range and params. */
  id: string;
  /** The whole call or `new` expression. */
  range: Range;
  byteRange: ByteRange;
}

export interface ZzfxCallFinding extends FindingBase {
  kind: 'zzfx.call';
  payload: {
    /** Numbers read from the arguments; null stands for an infinite literal such as 1e400. */
    params: (number | null)[];
    /** The text between the argument list's parentheses. */
    argRange: Range;
    varRef?: VarRef;
  };
}

export interface ZzfxmSongFinding extends FindingBase {
  kind: 'zzfxm.song';
  payload: {
    argRange: Range;
    varRef?: VarRef;
  };
}

export interface AudioFileFinding extends FindingBase {
  kind: 'audio.file';
  payload: {
    /** The literal's text between its quotes, escapes not decoded. */
    path: string;
    pathRange: Range;
  };
}

export interface WadSynthFinding extends FindingBase {
  kind: 'wad.synth';
  payload: {
    /** The constructor's single argument. */
    argRange: Range;
    varRef?: VarRef;
    /** True when the synth's settings are not recognised in the source. */
    unresolved?: boolean;
  };
}

export interface ToneSynthFinding extends FindingBase {
  kind: 'tone.synth';
  payload: {
    /** "Synth", "AMSynth", "FMSynth", "DuoSynth", "MembraneSynth", "MetalSynth", "PluckSynth", "NoiseSynth" or "PolySynth". */
    synthType: string;
    /** The voice of a PolySynth, when its constructor names one. */
    voiceType?: string;
    /** The arguments of the triggerAttackRelease call. */
    argRange: Range;
    /** Present when the note is given through a variable. */
    varRef?: VarRef;
    /**
     * Extended rules: where the synth is made when the call plays a synth bound to
     * a name (`synth.triggerAttackRelease(...)`); `defRange` covers its initializer.
     */
    synthRef?: VarRef;
  };
}

export type Finding =
  | ZzfxCallFinding
  | ZzfxmSongFinding
  | AudioFileFinding
  | WadSynthFinding
  | ToneSynthFinding;

export type FindingKind = Finding['kind'];

export interface InitializeParams {
  /** Normally a file:// URI (see pathToUri); walked by workspace/scan. */
  workspaceRoot: string;
  /**
   * A folder path, not a URI, despite the name: the folder of tessaly-cache.sqlite,
   * created if missing. In an extension: `context.storageUri.fsPath`.
   */
  storageUri: string;
  /**
   * "extended" asks for the extended rules: the forms games write (LittleJS's
   * `new Sound([...])`, `zzfxG`, parameter arrays in members and tables, names bound
   * in any scope or imported from other modules of the workspace, Tone.js synths bound
   * to names, HTML inline scripts, audio files named anywhere). Left out, the
   * standard rules apply; a service that predates the member ignores it.
   */
  rules?: 'standard' | 'extended';
}

export interface InitializeResult {
  version: string;
  capabilities: { scan: boolean; parse: boolean; incremental: boolean };
  /** Present (and true) only when the cache fell back to memory. */
  degraded?: true;
  /** The rules in force; present only when the params asked for a rule set. */
  rules?: 'standard' | 'extended';
}

export interface ScanParams {
  /** Document URIs (or plain paths) to scan instead of walking the workspace. */
  candidates?: string[] | null;
  include?: string | null;
  exclude?: string | null;
  /** Default 20000. */
  maxFiles?: number | null;
}

export interface ScanMatch {
  /** The candidate as sent, or the file:// URI of a walked file: read it with uriToPath, not with URL parsers. */
  uri: string;
  /** BLAKE3 of the file's bytes, 64 lowercase hex digits. */
  contentHash: string;
  /** A cheap text test sees "zzfx" or an audio file extension outside comments; Tone and Wad code is not seen. */
  hasCandidate: boolean;
}

export interface ScanResult {
  matches: ScanMatch[];
}

export interface ParseParams {
  uri: string;
  /** The document's full current text. */
  text: string;
}

export interface ParseResult {
  uri: string;
  findings: Finding[];
}

export type DidChangeParams = ParseParams;

/** A whole response message, as the raw methods resolve with it. */
export interface ResponseMessage {
  jsonrpc: '2.0';
  id: unknown;
  result?: unknown;
  error?: { code: number; message: string; data?: unknown };
}
