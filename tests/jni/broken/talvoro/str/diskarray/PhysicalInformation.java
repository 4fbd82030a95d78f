package talvoro.str.diskarray;

/** Has no constructor without arguments. */
public class PhysicalInformation {
  public int index;

  public PhysicalInformation(int index) {
    this.index = index;
  }
}
