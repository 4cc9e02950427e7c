/** The smallest activity that can host the game. It answers from a thread of its own, as a real one does. */
public class TestActivity {
  private long gameHandle;

  private native void sendToGame(String receiver, String method, String text);

  private void answer(String receiver, String method, String text) throws InterruptedException {
    Thread thread = new Thread(() -> sendToGame(receiver, method, text));
    thread.start();
    thread.join();
  }

  public void showRwAd(String placement) throws InterruptedException {
    answer("AndroidHelper", "AdCompleteCallback", placement.equals("win_hb_video") ? "1" : null);
  }

  public void wxLogin() throws InterruptedException {
    answer("WeChat_AndroidHelps", "OnCompleteCallback", "火锅🍲##42");
  }

  public void describe(String text, int i, long l, boolean b, float f, long[] list) throws InterruptedException {
    int letters = text.codePointCount(0, text.length());
    answer("Test", "Described", String.join(" ", text, "" + letters, "" + i, "" + l, "" + b, "" + f, "" + list[0]));
  }

  public void explode() {
    throw new IllegalStateException("no advertisement network");
  }
}
