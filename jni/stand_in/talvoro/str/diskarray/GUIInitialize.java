package talvoro.str.diskarray;

/** The record GUIInitialize of {@code <qelm/library.h>}. */
public class GUIInitialize {
  @Size(250) public String qelm_path;
}
