// Types of the tessaly-service client: the five methods' params and results,
// and the findings as a union discriminated by "kind".

import type { ChildProcess } from 'node:child_process';
import type { MessageConnection } from 'vscode-jsonrpc';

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
  /** The identifier as written at the use site. */
  name: string;
  /** Document of the declaration (always the analysed one); absent when no top-level declaration was found. */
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
  /** Normally a file:// URI; walked by workspace/scan. */
  workspaceRoot: string;
  /** A directory path (not a URI) for tessaly-cache.sqlite; created if missing. */
  storageUri: string;
}

export interface InitializeResult {
  version: string;
  capabilities: { scan: boolean; parse: boolean; incremental: boolean };
  /** Present (and true) only when the cache fell back to memory. */
  degraded?: true;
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
  /** The candidate as sent, or file:// URI of a walked file. */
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

export interface ExitInfo {
  code: number | null;
  signal: NodeJS.Signals | null;
  /** Set when the process could not be started at all. */
  error?: Error;
}

export interface ResponseMessage {
  jsonrpc: '2.0';
  id: unknown;
  result?: unknown;
  error?: { code: number; message: string };
}

export interface StartOptions {
  /** Path of the service executable; default "build/tessaly-service". */
  binary?: string;
  /** Arguments for the executable: the service takes none, but a wrapper (such as setpriv) may. */
  args?: string[];
  /** Working directory of the child. */
  cwd?: string;
  /** Called with each line the service writes to stderr. */
  onStderr?: (line: string) => void;
}

export declare const DEFAULT_BINARY: string;

export declare class TessalyClient {
  readonly child: ChildProcess;
  readonly connection: MessageConnection;
  readonly pid: number | undefined;
  /** Every line the service wrote to stderr so far. */
  readonly stderrLines: string[];
  /** Replies to messages sent with sendRaw/requestRaw, and replies with a null id, in arrival order. */
  readonly rawReplies: ResponseMessage[];
  /** Settles when the process has ended and its pipes are closed. */
  readonly exited: Promise<ExitInfo>;

  initialize(params: InitializeParams): Promise<InitializeResult>;
  scan(params?: ScanParams): Promise<ScanResult>;
  parse(params: ParseParams): Promise<ParseResult>;
  /** A notification: resolves once written; the service never answers it. */
  didChange(params: DidChangeParams): Promise<void>;
  /** Sends "shutdown", waits for the exit, kills the process after timeoutMs (default 5000). */
  shutdown(options?: { timeoutMs?: number }): Promise<ExitInfo>;
  /** Waits up to timeoutMs for the process to end by itself, then kills it. */
  waitForExit(timeoutMs: number): Promise<ExitInfo>;
  /** Sends a signal (default SIGKILL) and waits for the process to end. */
  kill(signal?: NodeJS.Signals): Promise<ExitInfo>;

  /** Writes a message object exactly as given; use ids from rawId() to capture replies. */
  sendRaw(message: object): Promise<void>;
  rawId(): string;
  /** Sends a request with params of any shape (undefined leaves them out); resolves with the whole response. */
  requestRaw(method: string, params?: unknown): Promise<ResponseMessage>;
  /** Sends a complete request whose id came from rawId(); resolves with the whole response. */
  requestMessage(message: { id: string }): Promise<ResponseMessage>;
}

/** Starts the service and connects to it. */
export declare function startService(options?: StartOptions): TessalyClient;
