package org.cocos2dx.cpp;

/** The platform's way back into the game: each message by method name, with one text. */
public final class VexNativeCallbacks {
  private VexNativeCallbacks() {}

  public static native void sendMessage(String method, String argument);
}
